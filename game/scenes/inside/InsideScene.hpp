#pragma once
// InsideScene: the inside view of the ear seen through the endoscope (bugs, foreign bodies, scars, four tools, joystick).

#include "engine/base/Rect.hpp"
#include "engine/base/Vec2.hpp"
#include "game/core/app/SceneBase.hpp"
#include "game/scenes/inside/InsideBugs.hpp"
#include "game/scenes/inside/InsideContent.hpp"
#include "game/scenes/inside/InsideTools.hpp"
#include "game/scenes/inside/InsideView.hpp"
#include "game/toolkit/PendingLayers.hpp"
#include "game/toolkit/TouchableSpriteDelegate.hpp"

#include <string>
#include <vector>

namespace engine {
class Layer;
class MenuItemImage;
class Scene;
} // namespace engine

class TouchableSprite;

/// Everything inside the view lives in one content node that GameSharedService
/// keeps (m_insideViewNode) while one patient is treated: the first visit
/// fills it at random, later visits move it into the new scene and rebuild the
/// lists from its children's tags, so what was treated stays treated. Nothing
/// ends the scene; the back button returns to the ear scene.
/// This class is the scene's algorithm and its engine callbacks; the state
/// lives in owned parts: the saved content (foreign bodies, scars), the bugs,
/// the view with its joystick, and the tools. The parts run their timers and
/// end their actions with closures on this layer, which keeps them alive.
/// On a window taller than a phone's the view (lens, masks, content, tool
/// layer) stands in the middle of the height; the controls keep to their edges.
class InsideScene : public SceneBase, public TouchableSpriteDelegate {
  public:
    using SpriteList = inside::SpriteList;
    using Tool = inside::Tool;
    using enum inside::Tool;
    static constexpr int kForeignBodyTag = inside::InsideContent::kForeignBodyTag;
    static constexpr int kForeignBodyCount = inside::InsideContent::kForeignBodyCount;
    static constexpr int kBugTag = inside::InsideContent::kBugTag;
    static constexpr int kBugCount = inside::InsideContent::kBugCount;
    static constexpr int kScarTag = inside::InsideContent::kScarTag;
    static constexpr int kScarCount = inside::InsideContent::kScarCount;

    /// A scene of the frame background (z 0; "xwj.png", "xwj2.png" for patient
    /// 5, "xwj1.png" for 6), the content (1), tool (2) layers, this layer (3)
    /// and the top layer (4); null on failure.
    static engine::Scene* scene();
    /// The frame picture for `patientId`.
    static const char* framePicture(int patientId);
    /// The scene layer (autoreleased), or null when its init fails.
    static InsideScene* create();
    /// The pictures the scene shows when it is built, for the scene before it to have decoded ahead.
    static std::vector<std::string> picturesShown();
    /// Commits the removals still animating, stops the view update.
    ~InsideScene() override;
    bool init() override;
    const char* className() const override { return "InsideScene"; }

    // --- set-up and saved content ------------------------------------------------
    /// Fills a new content node: bugs, then foreign bodies, then scars.
    void fillContent();
    /// Whether `rect` touches the square of side max(w, h) around any sprite of `list`.
    static bool overlapsAny(const SpriteList& list, const engine::Rect& rect);
    /// Rebuilds the lists from the saved content node's children by tag.
    void restoreContent();
    /// Back button: "sub_button.wav", then a fresh ear scene at once.
    void onClickBack(engine::Ref* sender);

    // --- the drag protocol of the tools and the joystick knob ------------------------------
    void didStartMovingSprite(TouchableSprite* tool) override;
    void didMoveSprite(TouchableSprite* tool) override;
    void didEndMovingSprite(TouchableSprite* tool) override;

    // --- read access (scene dumps and tests) ------------------------------------------
    engine::Layer* contentLayer() const { return m_contentLayer; }
    engine::Layer* toolLayer() const { return m_toolLayer; }
    engine::Layer* topLayer() const { return m_topLayer; }
    engine::MenuItemImage* backButton() const { return m_backButton; }
    /// The tool (or knob) whose drag started last; only it treats.
    TouchableSprite* currentTool() const { return m_currentTool; }
    const inside::InsideContent& content() const { return m_content; }
    const inside::InsideBugs& bugs() const { return m_bugs; }
    const inside::InsideView& view() const { return m_view; }
    const inside::InsideTools& tools() const { return m_tools; }

  protected:
    InsideScene();

  private:
    void createLayers();
    void takeContentNode();
    void initTool();
    void createBackButton();

    PendingLayers m_pendingLayers;
    engine::Layer* m_contentLayer = nullptr;
    engine::Layer* m_toolLayer = nullptr;
    engine::Layer* m_topLayer = nullptr;
    engine::MenuItemImage* m_backButton = nullptr;
    TouchableSprite* m_currentTool = nullptr;

    inside::InsideContent m_content;
    inside::InsideBugs m_bugs;
    inside::InsideView m_view;
    inside::InsideTools m_tools;
};
