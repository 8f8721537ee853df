#pragma once
// CleanScene: the inside view of the ear seen through the endoscope (bugs, foreign bodies, scars, four tools, joystick).

#include "engine/base/Rect.hpp"
#include "engine/base/RefPtr.hpp"
#include "engine/base/Size.hpp"
#include "engine/base/Vec2.hpp"
#include "game/core/app/KVBaseScene.hpp"
#include "game/toolkit/TQTouchableSpriteDelegate.hpp"

#include <array>
#include <vector>
#include <string>

namespace engine {
class Action;
class FiniteTimeAction;
class Layer;
class MenuItemImage;
class Scene;
class Sprite;
} // namespace engine

class BugSprite;
class TQTouchableSprite;

/// Everything inside the view lives in one content node that GameSharedService
/// keeps (m_pInsideViewNode) while one patient is treated: the first visit
/// fills it at random, later visits move it into the new scene and rebuild the
/// lists from its children's tags, so what was treated stays treated. Nothing
/// ends the scene; the back button returns to the ear scene.
/// The code is split by concern: CleanScene.cpp (building, saved content,
/// destruction), BugTracks.cpp (bugs and their laps), InsideTools.cpp (tray,
/// drag protocol, joystick and view) and InsideTreatments.cpp (what each tool does).
class CleanScene : public KVBaseScene, public TQTouchableSpriteDelegate {
  public:
    using SpriteList = std::vector<engine::RefPtr<engine::Sprite>>;

    static constexpr int kForeignBodyTag = 2000; ///< 2000..2004
    static constexpr int kForeignBodyCount = 5;
    static constexpr int kBugTag = 2500; ///< 2500..2503
    static constexpr int kBugCount = 4;
    static constexpr int kScarTag = 3000; ///< 3000..3003
    static constexpr int kScarCount = 4;
    /// Placement loops give up after this many draws and keep the last spot.
    static constexpr int kMaxPlacementTries = 1000;
    /// Tool indices in tools().
    enum Tool : int { kLamp = 0, kOintment, kInsecticide, kSuction, kToolCount };

    /// A scene of the frame background (z 0; "xwj.png", "xwj2.png" for patient
    /// 5, "xwj1.png" for 6), the content (1), tool (2) layers, this layer (3)
    /// and the top layer (4); null on failure.
    static engine::Scene* scene();
    /// The frame picture for `patientId`.
    static const char* framePicture(int patientId);
    /// The scene layer (autoreleased), or null when its init fails.
    static CleanScene* create();
    /// The pictures the scene shows when it is built, for the scene before it to have decoded ahead.
    static std::vector<std::string> picturesShown();
    /// Commits the removals still animating, stops the view update, drops the lists.
    ~CleanScene() override;
    bool init() override;
    const char* className() const override { return "CleanScene"; }

    // --- set-up and saved content ------------------------------------------------
    /// Fills a new content node: bugs, then foreign bodies, then scars.
    void initThroatInfo();
    /// Five foreign bodies "zdx_%d.png" on the 2..119 point ring.
    void initYiWu();
    /// Four scars "bh%d.png" on the 85..119 point ring, turned along their radius.
    void initBaHen();
    /// Whether `rect` touches the square of side max(w, h) around any sprite of `list`.
    static bool bInserRect(const SpriteList& list, const engine::Rect& rect);
    /// Rebuilds the lists from the saved content node's children by tag.
    void initThroatInfoFromSave();
    /// Back button: "sub_button.wav", then a fresh ear scene at once.
    void onClickBack(engine::Ref* sender);

    // --- bugs ----------------------------------------------------------------------
    /// The four bugs of a new content node, each on its first lap.
    void initBugs();
    /// One lap of eight 45-degree steps round `centre` (content layer space), or
    /// null for a bug of unknown kind or mirroring. A negative `radius` draws one
    /// from minRadius..maxRadius - 1.
    engine::FiniteTimeAction* createBusRunningTrack(BugSprite* bug, const engine::Vec2& centre, int radius,
                                                   int maxRadius, int minRadius);
    /// End of a lap: the next lap on a fresh random radius.
    void bugAction(engine::Node* bug, void* lap);
    /// A bug found in saved content: a fresh radius at its start angle, animation and laps again.
    void initBugsFormSave(BugSprite* bug);

    // --- tools, joystick, view --------------------------------------------------------
    /// View mask, tray and help pictures.
    void initTool();
    void didStartMovingSprite(TQTouchableSprite* tool) override;
    void didMoveSprite(TQTouchableSprite* tool) override;
    void didEndMovingSprite(TQTouchableSprite* tool) override;
    /// How far the lamp (0.93 of its height) and the suction tube (0.86) may be lifted.
    void checkPosition(TQTouchableSprite* tool);
    /// false hides the joystick base, true shows it again.
    void TopToolMoveInOut(bool show);
    /// The treatment tests of the lamp, suction tube, insecticide can and ointment tube.
    void doWithJiGuangBi();
    void doWithXiGuan();
    void doWithShaChongJi();
    void doWithChuangShangYao();
    /// Ends of the removal animations.
    void doWithJiGuangBiCallBack(engine::Node* bug);
    void shaChongFinish(engine::Node* bug);
    void xiTanAction(engine::Node* body);
    void ActionEndChuangShangYao(engine::Node* blob);
    /// One puff of insecticide ("penwu.plist", "penwu.mp3").
    void playShaChongParticle(float dt = 0.0f);
    /// The can's frame animation, made on first use.
    engine::Action* shaChongJIAction();
    /// Each starts its looping tool sound once more and keeps the id.
    void soundLaserSchedule(float dt = 0.0f);
    void soundXiGuanSchedule(float dt = 0.0f);
    void soundYaoganSchedule(float dt = 0.0f);
    /// Moves the lens and both view masks 3 points per frame per axis while the knob is pushed past half its travel.
    void updateJingZiPosition(float dt = 0.0f);

    // --- read access (scene dumps and tests) ------------------------------------------
    engine::Layer* contentLayer() const { return m_pContentLayer; }
    engine::Layer* toolLayer() const { return m_pToolLayer; }
    engine::Layer* topLayer() const { return m_pTopLayer; }
    engine::Node* contentNode() const { return m_pContentNode.get(); }
    const SpriteList& bugList() const { return m_bugList; }
    const SpriteList& dyingList() const { return m_dyingList; }
    const SpriteList& foreignBodyList() const { return m_foreignBodyList; }
    const SpriteList& suckedList() const { return m_suckedList; }
    const SpriteList& scarList() const { return m_scarList; }
    const SpriteList& treatedList() const { return m_treatedList; }
    engine::Sprite* lens() const { return m_pLens; }
    engine::Sprite* viewMask() const { return m_pViewMask; }
    engine::Sprite* viewMaskCopy() const { return m_pViewMaskCopy; }
    engine::Sprite* joystickBase() const { return m_pJoystickBase; }
    TQTouchableSprite* joystickKnob() const { return m_pKnob; }
    engine::Vec2 lastKnobPosition() const { return m_lastKnobPosition; }
    TQTouchableSprite* tool(Tool which) const { return m_tools[which]; }
    engine::Vec2 homePosition(Tool which) const { return m_homePositions[which]; }
    engine::Sprite* beam() const { return m_pBeam; }
    TQTouchableSprite* currentTool() const { return m_pCurrentTool; }
    /// "help_14.png" (lamp) .. "help_17.png" (can) by tool, or null.
    engine::Sprite* helpPicture(Tool which) const { return m_helpPictures[which]; }
    engine::MenuItemImage* backButton() const { return m_pBackButton; }
    unsigned soundId() const { return m_soundId; }
    /// The knob's travel radius in world points.
    float knobRadius() const;

  protected:
    CleanScene() = default;

  private:
    // set-up (CleanScene.cpp)
    void createLayers();
    void takeContentNode();
    void createLens();
    void createJoystick();
    void createBackButton();
    /// A point of the content layer, through world space, in the content node.
    engine::Vec2 contentPoint(const engine::Vec2& layerPoint) const;
    /// The point at `radius` and `degrees` round the view centre, in the content node.
    engine::Vec2 pointOnRing(float radius, float degrees) const;
    /// The same round `centre` (content layer space).
    engine::Vec2 pointOnRing(const engine::Vec2& centre, float radius, float degrees) const;
    void placeOnRing(engine::Sprite* item, int rMin, int rMax, const SpriteList& others, float* angle);
    // bugs (BugTracks.cpp)
    void runLaps(BugSprite* bug, engine::FiniteTimeAction* lap);
    // tools (InsideTools.cpp)
    TQTouchableSprite* createTool(const char* picture, const engine::Vec2& anchor);
    void createHelpPictures();
    bool isTrayTool(const TQTouchableSprite* sprite) const;
    void pickUp(TQTouchableSprite* tool);
    void putDown(TQTouchableSprite* tool);
    void limitKnob();
    engine::Vec2 baseCentreInWorld() const;
    void showHelp(Tool which, bool shown);
    void sendHome(TQTouchableSprite* tool, const engine::Vec2& home);
    // treatments (InsideTreatments.cpp)
    engine::Vec2 toContent(const engine::Node* from, const engine::Vec2& point) const;
    static bool listed(const SpriteList& list, const engine::Node* item);
    static void unlist(SpriteList& list, const engine::Node* item);
    void removeFromContent(engine::Node* item);

    engine::Size m_designSize;
    // Held until scene() has added them to the engine scene.
    engine::RefPtr<engine::Layer> m_pContentHolder;
    engine::RefPtr<engine::Layer> m_pToolHolder;
    engine::RefPtr<engine::Layer> m_pTopHolder;
    engine::Layer* m_pContentLayer = nullptr;
    engine::Layer* m_pToolLayer = nullptr;
    engine::Layer* m_pTopLayer = nullptr;
    engine::Sprite* m_pViewMask = nullptr;     ///< in the tool layer, opaque
    engine::Sprite* m_pViewMaskCopy = nullptr; ///< in this layer, opacity 75
    engine::Sprite* m_pJoystickBase = nullptr;
    /// The saved content; GameSharedService holds it too, so it outlives the scene.
    engine::RefPtr<engine::Node> m_pContentNode;
    SpriteList m_bugList;
    SpriteList m_suckedList;
    SpriteList m_dyingList;
    SpriteList m_foreignBodyList;
    SpriteList m_scarList;
    SpriteList m_treatedList;
    engine::Sprite* m_pLens = nullptr;
    TQTouchableSprite* m_pKnob = nullptr;
    engine::Vec2 m_lastKnobPosition; ///< world points
    engine::MenuItemImage* m_pBackButton = nullptr;
    // tools
    engine::Sprite* m_pBeam = nullptr;
    std::array<TQTouchableSprite*, kToolCount> m_tools{};
    std::array<engine::Vec2, kToolCount> m_homePositions{};
    std::array<engine::Sprite*, kToolCount> m_helpPictures{};
    TQTouchableSprite* m_pCurrentTool = nullptr;
    unsigned m_soundId = 0;
    engine::RefPtr<engine::Action> m_pCanAnimation; ///< while it runs
};
