#pragma once
// MainOperateScene: the face treatment scene (patient face, twelve tools on three tray pages, blemishes).

#include "engine/base/RefPtr.hpp"
#include "engine/base/Size.hpp"
#include "engine/base/Vec2.hpp"
#include "game/core/app/KVBaseScene.hpp"
#include "game/toolkit/TQShakeAccelerateSpriteDelegate.hpp"
#include "game/toolkit/TQTouchableSpriteDelegate.hpp"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class LayerColor;
class Menu;
class MenuItemImage;
class ParticleSystem;
class Scene;
class Sprite;
} // namespace engine

namespace face {
struct PatientLook;
}

class TQShakeAccelerateSprite;
class TQTouchableSprite;

/// The face fills the upper screen; tools are dragged from the tray onto its
/// blemishes. The code is split by concern: FaceModel.cpp (face building,
/// expressions, pupils), FaceSetup.cpp (layers, tray, blemishes), ToolHandling.cpp
/// (drag protocol, paging, hand-over), DirectTreatments.cpp (contact rules) and
/// StagedProcedures.cpp (syringe, swab close-up, hair tonic, tweezers).
class MainOperateScene : public KVBaseScene,
                         public TQTouchableSpriteDelegate,
                         public TQShakeAccelerateSpriteDelegate {
  public:
    using SpriteList = std::vector<engine::RefPtr<engine::Sprite>>;

    /// Tool indices (the position in `tools`; the tag is 400 + index).
    enum Tool : int {
        kLamp = 0, kSyringe, kSwab, kTonic, kSprayBottle, kPimpleRemover,
        kOintment, kLaserPen, kBandAid, kHose, kTowel, kTweezers, kToolCount
    };
    static constexpr int kToolTagBase = 400;
    static constexpr int kBackArrowTag = 200;
    static constexpr int kNextArrowTag = 202;
    static constexpr int kPageCount = 3;

    /// Drops unused textures, then a scene of the layer (z 0), background (0),
    /// figure (1), desk (2), top (4) and pop-up (5) layers; null on failure.
    static engine::Scene* scene();
    /// The scene layer (autoreleased), or null when its init fails.
    static MainOperateScene* create();
    /// The largest pictures the scene shows for `patientId` when it is built,
    /// for the selection scene to have decoded ahead.
    static std::vector<std::string> picturesFor(int patientId);
    bool init() override;
    const char* className() const override { return "MainOperateScene"; }
    ~MainOperateScene() override;

    // --- face model --------------------------------------------------------
    /// Build (first call) or refresh to the neutral face, one per patient.
    void createWhiteBoyFirst();
    void createWhiteGirl();
    void createOldMan();
    void createWhiteBoySecond();
    void createXixueBoy();
    void createJiangshiBoy();
    /// (Re)starts the periodic blink every 3 + (random mod 10) seconds.
    void playZhengChangAction();
    /// One blink: eyes closed, pupils hidden, reopened 0.4 s later.
    void playZhayanAnimation(float dt = 0.0f);
    /// End of a blink: the neutral face.
    void scheduleZhengChang(float dt = 0.0f);
    /// 0.9 s smile, then the neutral face and a new blink timer.
    void playSmileAnimation();
    /// End of a smile.
    void scheduleSmile();
    /// Pain face until stopAllAnimation().
    void playTongkuAnimation();
    /// Stops mouth and brow animations and shows the neutral face (the blink timer keeps running).
    void stopAllAnimation();
    /// Turns both pupils toward `point`, given in `node`'s space.
    void moveYanzhuToFollowToucheEvent(const engine::Vec2& point, engine::Node* node);
    /// The point 3 world points from `centre` toward `target`; `centre` itself when they coincide.
    static engine::Vec2 calculateRoundPosition(const engine::Vec2& target, const engine::Vec2& centre);

    // --- set-up ------------------------------------------------------------
    /// Tray, tools, their decorations and `trayPositions`.
    void initToolBar();
    /// The random blemish lists on the head.
    void createAllDirtyThings();

    // --- touches and the drag protocol ---------------------------------------
    void ccTouchesBegan(engine::TouchSet* touches, engine::Event* event) override;
    void ccTouchesMoved(engine::TouchSet* touches, engine::Event* event) override;
    void ccTouchesEnded(engine::TouchSet* touches, engine::Event* event) override;
    void didStartMovingSprite(TQTouchableSprite* tool) override;
    void didMoveSprite(TQTouchableSprite* tool) override;
    void didEndMovingSprite(TQTouchableSprite* tool) override;
    /// A tool has arrived back at its tray position.
    void toolBackDeskCallback(engine::Node* tool);
    /// Both paging arrows.
    void topMenuCallBack(engine::Ref* item);
    /// The tray has finished sliding to `pageIndex`.
    void toolLayerMoveCallBack();
    /// Movement limits of the lamp, the laser pen and the water hose (parent space).
    void toolCheckZiwaideng(engine::Node* tool);
    void toolCheckJiguangbi(engine::Node* tool);
    void toolCheckPenshuiMoveCheck(engine::Node* tool);

    // --- direct treatments ----------------------------------------------------
    /// Spray bottle back to its idle picture (every 0.4 s while spraying).
    void playPenwuParticle(float dt = 0.0f);
    /// A spray step is over: nose and tonic accept the next spray.
    void penwuCallback();
    /// The fresh band-aid has risen into the tray.
    void chuangketieCanUsing(engine::Node* node);
    /// "shui.mp3", every 3 s while the hose is held.
    void playPneshuiSound(float dt = 0.0f);
    /// A dried water drop is hidden for good.
    void waterFadeOutCallback(engine::Node* node);

    // --- staged procedures ------------------------------------------------------
    void toolMoveToTargetPCallbackZhenguan(engine::Node* node);
    void texiaoTipCallback(engine::Node* node);
    void hongzhongRemove(engine::Node* node);
    void texiaoTipRemoveCallback(engine::Node* node);
    /// Hair tonic back to its idle picture (every 0.3 s after a spray).
    void playXifayeParticle(float dt = 0.0f);
    void toolNieziMoveTopBimaoCallback(engine::Node* node);
    void toolNieziMoveDownCallback();
    void toolNieziMoveBottomBimaoCallback();
    void baBimaoShakeActionCallBack(engine::Node* node);
    /// The shaken tweezers report a real shake: the hair is out.
    void startOrResumeShakeOutFlour(TQShakeAccelerateSprite* sprite) override;

    // --- read access (scene dumps and tests) ---------------------------------------
    int patientId() const { return m_patientId; }
    engine::Layer* figureLayer() const { return m_figureLayer; }
    engine::Layer* deskLayer() const { return m_deskLayer; }
    engine::Layer* topLayer() const { return m_topLayer; }
    engine::Layer* popupLayer() const { return m_popupLayer; }
    engine::Layer* toolTray() const { return m_toolTray; }
    float topStripHeight() const { return m_topStripHeight; }
    engine::Sprite* head() const { return m_head; }
    engine::Sprite* leftEye() const { return m_leftEye; }
    engine::Sprite* rightEye() const { return m_rightEye; }
    engine::Sprite* leftPupil() const { return m_leftPupil; }
    engine::Sprite* rightPupil() const { return m_rightPupil; }
    engine::Sprite* leftBrow() const { return m_leftBrow; }
    engine::Sprite* rightBrow() const { return m_rightBrow; }
    engine::Sprite* mouth() const { return m_mouth; }
    engine::Vec2 leftPupilHome() const { return m_leftPupilHome; }
    engine::Vec2 rightPupilHome() const { return m_rightPupilHome; }
    const SpriteList& freckleSprites() const { return listOrEmpty(m_freckleSprites); }
    engine::Sprite* redNoseSprite() const { return m_redNoseSprite; }
    const SpriteList& scalpPatchSprites() const { return listOrEmpty(m_scalpPatchSprites); }
    const SpriteList& foreheadMarkSprites() const { return listOrEmpty(m_foreheadMarkSprites); }
    const SpriteList& blisterSprites() const { return m_blisterSprites; }
    const SpriteList& pimpleSprites() const { return m_pimpleSprites; }
    const SpriteList& cutSprites() const { return m_cutSprites; }
    const SpriteList& hairSprites() const { return m_hairSprites; }
    const SpriteList& dirtSprites() const { return m_dirtSprites; }
    const SpriteList& waterDropSprites() const { return m_waterDropSprites; }
    const SpriteList& scarSprites() const { return m_scarSprites; }
    const SpriteList& patchStageSprites() const { return m_patchStageSprites; }
    const std::vector<TQTouchableSprite*>& tools() const { return m_tools; }
    const std::vector<engine::Vec2>& trayPositions() const { return m_trayPositions; }
    engine::MenuItemImage* backArrow() const { return m_backArrow; }
    engine::MenuItemImage* nextArrow() const { return m_nextArrow; }
    engine::Sprite* helpBubble() const { return m_helpBubble; }
    engine::Sprite* hintArrow() const { return m_hintArrow; }
    engine::Sprite* swabIndicator() const { return m_swabIndicator; }
    engine::Sprite* lampGlow() const { return m_lampGlow; }
    engine::LayerColor* lampHitBox() const { return m_lampHitBox; }
    engine::Sprite* laserDot() const { return m_laserDot; }
    engine::Sprite* laserBeam() const { return m_laserBeam; }
    engine::Sprite* closeUpPanel() const { return m_closeUpPanel; }
    TQShakeAccelerateSprite* shakeTweezers() const { return m_shakeTweezers; }
    int pageIndex() const { return m_pageIndex; }
    bool busy() const { return m_busy; }
    bool closeUpActive() const { return m_closeUpActive; }
    bool swabReturning() const { return m_swabReturning; }
    bool syringeEngaged() const { return m_syringeEngaged; }
    int noseSprayCount() const { return m_noseSprayCount; }
    const std::array<int, 3>& patchStage() const { return m_patchStage; }
    const std::array<bool, 3>& patchPrepared() const { return m_patchPrepared; }
    const std::array<bool, 3>& patchDone() const { return m_patchDone; }
    const std::array<bool, 2>& waterDropWet() const { return m_waterDropWet; }
    unsigned waterSoundId() const { return m_waterSoundId; }
    bool isWaterOn() const { return m_waterOn; }

  protected:
    MainOperateScene() = default;

  private:
    // face model (FaceModel.cpp)
    void buildCurrentFace();
    void buildFace(const face::PatientLook& look);
    void buildHead(const face::PatientLook& look);
    void buildEyes(const face::PatientLook& look);
    void buildBrowsAndMouth(const face::PatientLook& look);
    void buildFreckles(const face::PatientLook& look);
    void buildRedNose(const face::PatientLook& look);
    void buildScalpPatches(const face::PatientLook& look);
    void buildForeheadMarks(const face::PatientLook& look);
    void refreshFace();
    engine::Sprite* addFacePart(const std::string& picture, const engine::Vec2& artwork, int z);
    engine::Vec2 fromHeadTop(const engine::Vec2& artwork) const;
    std::string facePicture(const char* part) const;
    void followWithPupil(engine::Sprite* eye, engine::Sprite* pupil, const engine::Vec2& home,
                         const engine::Vec2& target);

    // set-up (FaceSetup.cpp)
    void resetTreatmentState();
    void createLayers();
    void createTopStrip();
    void createArrows();
    void placeHead();
    void placeTables();
    void createHints();
    void addTrayTable(int page);
    TQTouchableSprite* addTool(int index, const char* picture, engine::Node* parent, const engine::Vec2& anchor,
                               const engine::Vec2& position);
    void addLampDecorations(TQTouchableSprite* lamp);
    void addLaserDecorations(TQTouchableSprite* pen);
    engine::Sprite* addBlemish(SpriteList& list, const char* picture, const engine::Vec2& artwork, bool strip,
                               float rotation, int z);
    void createBlisters();
    void createPimples();
    void createCuts();
    void createHairs();
    void createDirtAndWater();

    // tool handling (ToolHandling.cpp)
    int toolIndex(const engine::Node* tool) const;
    void applyMovementLimit(TQTouchableSprite* tool, int index);
    void popHelpBubble(int index);
    void fadeHelpBubble();
    void pickUpEffects(TQTouchableSprite* tool, int index);
    void releaseEffects(TQTouchableSprite* tool, int index);
    void reactToPickUp(int index);
    void runToolRule(TQTouchableSprite* tool, int index);
    void showArrows(bool back, bool next);
    void showTools(int first, int last, bool visible);
    void slideTrayTo(int page);
    void handOver();

    // direct treatments (DirectTreatments.cpp)
    engine::Vec2 toolPointInHead(const engine::Node* tool) const;
    void lampLightOn();
    void lampLightOff();
    void fadeForeheadMarks();
    void laserLightOn();
    void laserLightOff();
    void burnFreckle(TQTouchableSprite* pen);
    void sprayNose(TQTouchableSprite* bottle);
    void resetSprayBottle();
    void popPimples(TQTouchableSprite* remover);
    void healScars(TQTouchableSprite* ointment);
    void coverCuts(TQTouchableSprite* bandAid);
    void waterOn(TQTouchableSprite* hose);
    void waterOff();
    void washDirt(TQTouchableSprite* hose);
    void wetSideUnder(TQTouchableSprite* hose);
    void dryWaterDrops(TQTouchableSprite* towel);

    // staged procedures (StagedProcedures.cpp)
    void engageSyringe(TQTouchableSprite* syringe);
    void tapEngagedSyringe(engine::TouchSet* touches);
    void completeSyringe(TQTouchableSprite* syringe);
    void openCloseUp(TQTouchableSprite* swab);
    void wipeCloseUp(TQTouchableSprite* swab);
    void pauseWipe();
    void growPatch(TQTouchableSprite* tonic);
    bool sprayPatch(TQTouchableSprite* tonic, int patch);
    void gripHair(TQTouchableSprite* tweezers);
    void showShakeHint();
    void bounceShakeTip(engine::Node* tip);
    void returnTweezers(engine::Node* node);
    std::string patchStagePicture(int patch, int stage) const;

    static const SpriteList& listOrEmpty(const std::optional<SpriteList>& list);

    engine::Size m_designSize;
    int m_patientId = 0;
    float m_faceScale = 0.5f;

    // layers: held until scene() has added them, then owned by the engine scene
    std::vector<engine::RefPtr<engine::Node>> m_pendingLayers;
    engine::Node* m_backgroundLayer = nullptr;
    engine::Layer* m_figureLayer = nullptr;
    engine::Layer* m_deskLayer = nullptr;
    engine::Layer* m_topLayer = nullptr;
    engine::Layer* m_popupLayer = nullptr;
    engine::Layer* m_toolTray = nullptr;
    float m_topStripHeight = 0.0f;

    // face parts (children of the head; plain, the tree owns them)
    engine::Sprite* m_head = nullptr;
    engine::Size m_headSize;
    engine::Sprite* m_leftEye = nullptr;
    engine::Sprite* m_rightEye = nullptr;
    engine::Sprite* m_leftPupil = nullptr;
    engine::Sprite* m_rightPupil = nullptr;
    engine::Sprite* m_leftBrow = nullptr;
    engine::Sprite* m_rightBrow = nullptr;
    engine::Sprite* m_mouth = nullptr;
    engine::Vec2 m_leftPupilHome;
    engine::Vec2 m_rightPupilHome;

    // blemishes made with the face: absent until the first build
    std::optional<SpriteList> m_freckleSprites;
    engine::RefPtr<engine::Sprite> m_redNoseSprite;
    std::optional<SpriteList> m_scalpPatchSprites;
    std::optional<SpriteList> m_foreheadMarkSprites;
    // random blemishes
    SpriteList m_blisterSprites, m_pimpleSprites, m_cutSprites, m_hairSprites;
    SpriteList m_dirtSprites, m_waterDropSprites, m_scarSprites;

    // tray
    std::vector<TQTouchableSprite*> m_tools; ///< children of the tray (the lamp: of the desk layer)
    std::vector<engine::Vec2> m_trayPositions;
    engine::Menu* m_arrowMenu = nullptr;
    engine::MenuItemImage* m_backArrow = nullptr;
    engine::MenuItemImage* m_nextArrow = nullptr;
    engine::Sprite* m_lampGlow = nullptr;
    engine::LayerColor* m_lampHitBox = nullptr;
    engine::Sprite* m_laserDot = nullptr;
    engine::Sprite* m_laserBeam = nullptr;
    engine::Sprite* m_helpBubble = nullptr;
    engine::Sprite* m_hintArrow = nullptr;
    engine::Sprite* m_swabIndicator = nullptr;
    engine::RefPtr<engine::ParticleSystem> m_waterParticle;
    engine::RefPtr<engine::LayerColor> m_waterHitBox;

    // staged procedures
    engine::RefPtr<engine::Sprite> m_targetBlister;
    engine::Sprite* m_closeUpPanel = nullptr;
    engine::Sprite* m_closeUpSwelling = nullptr;
    engine::Sprite* m_swabHint = nullptr;
    int m_closeUpPatch = 0;
    engine::RefPtr<engine::Sprite> m_wipedPatch;
    TQShakeAccelerateSprite* m_shakeTweezers = nullptr;
    engine::RefPtr<engine::Sprite> m_heldHair;
    SpriteList m_pulledHairs;

    // treatment state
    int m_pageIndex = 0;
    int m_previousPage = 0;
    int m_lastActingTool = -1;
    bool m_busy = false;
    bool m_closeUpActive = false;
    bool m_swabHintShown = false;
    bool m_wipeStarted = false;
    bool m_swabReturning = false;
    bool m_syringeEngaged = false;
    bool m_syringeSettled = false;
    bool m_noseSpraying = false;
    bool m_tonicSpraying = false;
    int m_noseSprayCount = 0;
    std::array<int, 3> m_patchStage{1, 1, 1};
    std::array<bool, 3> m_patchPrepared{};
    std::array<bool, 3> m_patchDone{};
    std::array<bool, 2> m_waterDropWet{};
    SpriteList m_patchStageSprites;
    unsigned m_waterSoundId = 0;
    bool m_waterOn = false;
};
