#pragma once
// ToolTray: the face scene's twelve tools on three tray pages, the paging arrows, the help bubble and the held tool.

#include "engine/base/Vec2.hpp"
#include "engine/core/schedule/MemberCallback.hpp"

#include <functional>
#include <vector>

namespace engine {
class FiniteTimeAction;
class Layer;
class MenuItemImage;
class Node;
class Ref;
class Sprite;
} // namespace engine

class TouchableSprite;
class TouchableSpriteDelegate;

namespace face {

struct FaceStage;

/// Tool indices: the position in tools(); the tag is kToolTagBase + index.
enum Tool : int {
    kLamp = 0, kSyringe, kSwab, kTonic, kSprayBottle, kPimpleRemover,
    kOintment, kLaserPen, kBandAid, kHose, kTowel, kTweezers, kToolCount
};
constexpr int kToolTagBase = 400;

/// Page p of the tray spans x from 320 p to 320 (p + 1); the lamp sits in the
/// desk layer and slides out of view on the later pages.
class ToolTray {
  public:
    static constexpr int kBackArrowTag = 200;
    static constexpr int kNextArrowTag = 202;
    static constexpr int kPageCount = 3;

    /// `scene` keeps the tray's closing actions alive; `toolHome` hears of every tool back at its place.
    ToolTray(engine::Node& scene, const FaceStage& stage, std::function<void(engine::Node*)> toolHome)
        : m_scene(scene), m_stage(stage), m_toolHome(std::move(toolHome)) {}

    /// Both arrows in one menu of the top layer, calling `target`'s `selector`.
    void createArrows(float topStripHeight, engine::Ref* target, engine::MenuCallback selector);
    /// The tray layer in the desk layer, its three tables and the twelve tools with `delegate`.
    engine::Layer* build(float topStripHeight, TouchableSpriteDelegate* delegate);
    /// "help_0.png" in the top layer, invisible until a tool is picked up.
    void createHelpBubble();

    /// The tool index of a tool (or its stand-in) by tag, -1 for anything else.
    static int toolIndex(const engine::Node* tool);
    TouchableSprite* tool(int index) const { return m_tools[index]; }
    const std::vector<TouchableSprite*>& tools() const { return m_tools; }
    engine::Vec2 trayPosition(int index) const { return m_trayPositions[index]; }
    const std::vector<engine::Vec2>& trayPositions() const { return m_trayPositions; }

    /// Lamp, laser pen and water hose may only move within their limits (parent space).
    static void applyMovementLimit(engine::Node* tool, int index);
    static void limitLamp(engine::Node* tool);
    static void limitLaserPen(engine::Node* tool);
    static void limitHose(engine::Node* tool);

    /// The held tool rises above everything on the tray.
    static void hold(engine::Node* tool);
    /// Touch off, then the tool flies home in 0.2 s and ends with backHome().
    void sendHome(TouchableSprite* tool, int index);
    /// The action that ends a tool's flight home: the scene hears that the tool is back.
    engine::FiniteTimeAction* backHome();

    void showArrows(bool back, bool next);
    void showTools(int first, int last, bool visible);
    /// The help picture of tool `index` pops up.
    void popHelpBubble(int index);
    /// The help bubble fades out from full opacity in 0.1 s.
    void fadeHelpBubble();
    /// The help bubble fades from wherever it is to nothing in 0.1 s.
    void dimHelpBubble();

    int pageIndex() const { return m_pageIndex; }
    bool onLastPage() const { return m_pageIndex == kPageCount - 1; }
    /// The back arrow: one page back (ignored on page 0).
    void pageBack();
    /// The next arrow before the last page: one page on.
    void pageNext();
    /// The slide has ended: only this page's tools stay visible.
    void traySlid();

    engine::Layer* toolTray() const { return m_toolTray; }
    engine::MenuItemImage* backArrow() const { return m_backArrow; }
    engine::MenuItemImage* nextArrow() const { return m_nextArrow; }
    engine::Sprite* helpBubble() const { return m_helpBubble; }

  private:
    void addTrayTable(int page);
    void showTables(int page, int otherPage);
    TouchableSprite* addTool(int index, const char* picture, engine::Node* parent, const engine::Vec2& anchor,
                               const engine::Vec2& position, TouchableSpriteDelegate* delegate);
    void slideTrayTo(int page);
    void slideLamp(float shareOfWidth);
    /// Where tool `index`'s help bubble stands (top layer): clear of what that tool treats.
    engine::Vec2 helpBubblePlace(int index) const;
    /// The window's right edge in the top layer's space.
    float windowRightEdge() const;

    engine::Node& m_scene;
    const FaceStage& m_stage;
    std::function<void(engine::Node*)> m_toolHome;
    float m_topStripHeight = 0.0f;
    engine::Layer* m_toolTray = nullptr;
    std::vector<TouchableSprite*> m_tools; ///< children of the tray (the lamp: of the desk layer)
    std::vector<engine::Vec2> m_trayPositions;
    std::vector<engine::Sprite*> m_tables; ///< children of the tray, one a page
    engine::MenuItemImage* m_backArrow = nullptr;
    engine::MenuItemImage* m_nextArrow = nullptr;
    engine::Sprite* m_helpBubble = nullptr;
    engine::Vec2 m_helpBubbleHome; ///< every bubble but the tonic's, right of the head
    int m_pageIndex = 0;
    int m_previousPage = 0;
};

} // namespace face
