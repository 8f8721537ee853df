#pragma once
// FaceScene: the face treatment scene (patient face, twelve tools on three tray pages, blemishes).

#include "engine/base/Vec2.hpp"
#include "game/core/app/SceneBase.hpp"
#include "game/scenes/face/Blemishes.hpp"
#include "game/scenes/face/DirectTools.hpp"
#include "game/scenes/face/FaceRig.hpp"
#include "game/scenes/face/FaceStage.hpp"
#include "game/scenes/face/HairTonic.hpp"
#include "game/scenes/face/SwabCloseUp.hpp"
#include "game/scenes/face/SyringeProcedure.hpp"
#include "game/scenes/face/ToolTray.hpp"
#include "game/scenes/face/TweezersProcedure.hpp"
#include "game/toolkit/PendingLayers.hpp"
#include "game/toolkit/ShakeSpriteDelegate.hpp"
#include "game/toolkit/TouchableSpriteDelegate.hpp"

namespace engine {
class Layer;
class Scene;
} // namespace engine

/// The face fills the upper screen; tools are dragged from the tray onto its
/// blemishes. This class is the scene's algorithm and its engine callbacks;
/// the state lives in owned parts: the face rig, the blemishes, the tool tray,
/// the eight direct tools and one part per staged procedure (syringe, swab
/// close-up, hair tonic, tweezers). Each part ends its own steps and runs
/// its own timers on this node; the scene hears only when a tool is home.
class FaceScene : public SceneBase, public TouchableSpriteDelegate, public ShakeSpriteDelegate {
  public:
    using SpriteList = face::SpriteList;
    using enum face::Tool;
    static constexpr int kToolTagBase = face::kToolTagBase;
    static constexpr int kBackArrowTag = face::ToolTray::kBackArrowTag;
    static constexpr int kNextArrowTag = face::ToolTray::kNextArrowTag;
    static constexpr int kPageCount = face::ToolTray::kPageCount;

    /// Drops unused textures, then a scene of the layer (z 0), background (0),
    /// figure (1), desk (2), top (4) and pop-up (5) layers; null on failure.
    static engine::Scene* scene();
    /// The scene layer (autoreleased), or null when its init fails.
    static FaceScene* create();
    /// Every picture the scene loads when it is built for `patientId`, for
    /// the selection scene to have decoded ahead.
    static std::vector<std::string> picturesFor(int patientId);
    /// The part of that which is the same for every patient (stage, tray,
    /// blemishes): the selection scene decodes it before any card is pressed.
    static std::vector<std::string> picturesForEveryPatient();
    bool init() override;
    const char* className() const override { return "FaceScene"; }
    ~FaceScene() override;

    // --- the face ------------------------------------------------------------
    /// Builds (first call) or refreshes to the neutral face, from the chosen patient's row of the patient table.
    void buildFace();
    /// (Re)starts the periodic blink every 3 + (random mod 10) seconds.
    void startBlinking();
    /// One blink: eyes closed, pupils hidden, reopened 0.4 s later.
    void blink();
    /// 0.9 s smile, then the neutral face and a new blink timer.
    void playSmileAnimation();
    /// Pain face until stopAllAnimation().
    void showPain();
    /// Stops mouth and brow animations and shows the neutral face (the blink timer keeps running).
    void stopAllAnimation();
    /// Turns both pupils toward `point`, given in `node`'s space.
    void turnPupilsToward(const engine::Vec2& point, engine::Node* node);
    /// The point 3 world points from `centre` toward `target`; `centre` itself when they coincide.
    static engine::Vec2 calculateRoundPosition(const engine::Vec2& target, const engine::Vec2& centre);

    // --- set-up ------------------------------------------------------------
    /// Tray, tools, their decorations and their tray positions.
    void initToolBar();
    /// The random blemish lists on the head.
    void createAllDirtyThings();

    // --- touches, the drag protocol, paging ------------------------------------
    void touchesBegan(engine::TouchSet* touches, engine::Event* event) override;
    void touchesMoved(engine::TouchSet* touches, engine::Event* event) override;
    void touchesEnded(engine::TouchSet* touches, engine::Event* event) override;
    void didStartMovingSprite(TouchableSprite* tool) override;
    void didMoveSprite(TouchableSprite* tool) override;
    void didEndMovingSprite(TouchableSprite* tool) override;
    /// Both paging arrows.
    void arrowTapped(engine::Ref* item);
    /// The shaken tweezers report a real shake: the hair is out.
    void shakeDetected(ShakeSprite* sprite) override;

    // --- read access (scene dumps and tests) ---------------------------------------
    int patientId() const { return m_patientId; }
    engine::Layer* figureLayer() const { return m_figureLayer; }
    engine::Layer* deskLayer() const { return m_stage.deskLayer; }
    engine::Layer* topLayer() const { return m_stage.topLayer; }
    engine::Layer* popupLayer() const { return m_stage.popupLayer; }
    float topStripHeight() const { return m_topStripHeight; }
    /// A staged procedure or the band-aid's rise blocks every cure.
    bool busy() const;
    const face::FaceRig& rig() const { return m_rig; }
    const face::Blemishes& blemishes() const { return m_blemishes; }
    const face::ToolTray& tray() const { return m_tray; }
    const face::DirectTools& directTools() const { return m_direct; }
    const face::SyringeProcedure& syringe() const { return m_syringe; }
    const face::SwabCloseUp& swab() const { return m_swab; }
    const face::HairTonic& tonic() const { return m_tonic; }
    const face::TweezersProcedure& tweezers() const { return m_tweezers; }

  protected:
    FaceScene();

  private:
    /// A tool has arrived back at its tray position: what its return completes.
    void toolBackHome(engine::Node* tool);
    face::Workbench workbench() { return {*this, m_stage, m_tray, m_blemishes}; }
    void createLayers();
    void createTopStrip();
    void placeHead();
    void placeTables();
    void createHints();
    void reactToPickUp(int index);
    void runToolRule(TouchableSprite* tool, int index);
    void handOver();

    int m_patientId = 0;
    PendingLayers m_pendingLayers;
    engine::Layer* m_figureLayer = nullptr;
    face::FaceStage m_stage;
    float m_topStripHeight = 0.0f;
    /// The tool that last engaged a target; decides what a tool's return completes.
    int m_lastActingTool = -1;

    face::FaceRig m_rig;
    face::Blemishes m_blemishes;
    face::ToolTray m_tray;
    face::DirectTools m_direct;
    face::SyringeProcedure m_syringe;
    face::SwabCloseUp m_swab;
    face::HairTonic m_tonic;
    face::TweezersProcedure m_tweezers;
};
