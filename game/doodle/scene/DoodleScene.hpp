#pragma once
// DoodleScene: the doodle scene's layer: the canvas over a lent picture, the top bar and the drop-down menus.

#include "engine/base/RefPtr.hpp"
#include "engine/base/WeakPtr.hpp"
#include "engine/core/scene/Layer.hpp"
#include "engine/core/scene/Scene.hpp"
#include "engine/ui/Control.hpp"
#include "game/doodle/canvas/DrawPenCanvas.hpp"
#include "game/doodle/menus/pens/PenDataControl.hpp"
#include "game/doodle/scene/DoodleSceneDelegate.hpp"
#include "game/doodle/topbar/DrawTopBar.hpp"
#include "game/doodle/widgets/PopLayer.hpp"

#include <string>
#include <vector>

namespace doodle {

/// Owns the child's tool choices (tool, pen kind, colour and width per kind,
/// stamp) and builds the matching brush for the canvas; only loadBrush
/// changes it, so choices made in a menu reach the canvas when the menu
/// closes while the top bar shows them at once. Leaving renders the canvas
/// into a new screen-sized node, hands it and the background back to the
/// delegate and pops the scene.
class DoodleScene : public engine::Layer {
  public:
    /// Height of the top bar, points (× LayoutScale::s_scale).
    static constexpr float kTopBarHeight = 97.0f;

    /// An engine scene holding a new doodle layer for `delegate` (may be null;
    /// otherwise a Ref, the scene that pushes this one, watched for its life).
    static engine::Scene* scene(DoodleSceneDelegate* delegate);
    /// The atlases and pictures the scene loads when it is built, for the
    /// scene that pushes it to have decoded ahead.
    static std::vector<std::string> picturesShown();
    /// Shows the busy indicator, then builds the layer; null on failure.
    static DoodleScene* create(DoodleSceneDelegate* delegate);
    /// Stores the delegate, then runs init.
    virtual bool initWithDelegate(DoodleSceneDelegate* delegate);
    /// Atlases, top bar, background, canvas with the earlier drawing, first brush; hides the busy indicator.
    bool init() override;
    ~DoodleScene() override;
    const char* className() const override { return "DoodleScene"; }

    DrawTopBar* getDrawTopBar() const { return m_drawTopBar; }
    void setDrawTopBar(DrawTopBar* bar) { m_drawTopBar = bar; }
    /// The delegate while it lives; null once it is gone (it is watched, not owned).
    DoodleSceneDelegate* getDrawDelegate() const { return m_drawDelegate.get(); }
    void setDrawDelegate(DoodleSceneDelegate* delegate) { m_drawDelegate = delegate; }
    engine::Node* getBackgroundNode() const { return m_backgroundNode.get(); }
    void setBackgroundNode(engine::Node* node) { m_backgroundNode = node; }
    engine::Node* getDoodleCoverNode() const { return m_doodleCoverNode.get(); }
    void setDoodleCoverNode(engine::Node* node) { m_doodleCoverNode = node; }
    DrawPenCanvas* getDrawPenCanvas() const { return m_drawPenCanvas; }
    /// Where the picture to draw on and the canvas are centred: the middle below the top bar.
    engine::Vec2 picturePlace() const;
    /// The canvas in points: the window's width and the height under the top bar, in whole pixels.
    engine::Size canvasSize() const;
    void setDrawPenCanvas(DrawPenCanvas* canvas) { m_drawPenCanvas = canvas; }

    /// The tool whose button is active: DrawTopBar::kSelectedPen, kSelectedStamp or kSelectedEraser.
    int getSelectedButtonType() const { return m_selectedButtonType; }
    /// The scene's pen data (kind, colours, widths).
    const PenDataControl& getPenData() const { return m_penData; }
    int getStampIndex() const { return m_stampIndex; }
    float getEraserScale() const { return m_eraserScale; }
    /// The drop-down shown now, or null.
    PopLayer* getOpenPopLayer() const { return m_openPopLayer; }

    void backButtonPressedCallback(engine::Ref* sender, engine::ControlEvent event);
    void penButtonPressedCallback(engine::Ref* sender, engine::ControlEvent event);
    void stampButtonPressedCallback(engine::Ref* sender, engine::ControlEvent event);
    void eraserButtonPressedCallback(engine::Ref* sender, engine::ControlEvent event);
    void pensMenuPenStyleChangedCallback(engine::Ref* menu);
    void pensMenuClosedCallback(engine::Ref* menu);
    void stampsMenuStampChangedCallback(engine::Ref* menu);
    void stampsMenuClosedCallback(engine::Ref* menu);
    /// The open drop-down starts hiding (its will-hide callback; the sender is unused).
    void hidePopLayerCallback(engine::Ref* sender);

    /// Builds the brush of the current choice and hands it to the canvas.
    void loadBrush();
    void loadTopbarPenButton();
    void loadTopbarStampButton();
    void loadBackground();
    /// Renders the canvas, centred, into a new screen-sized node: the cover node.
    void saveCanvas();

    /// Leaves like the back button, unless a menu is open (the menu hears the key itself).
    void keyBackClicked() override;
    /// Registers the canvas (not the layer) as a standard touch delegate at priority 0.
    void registerWithTouchDispatcher() override;
    /// Removes the canvas from the touch dispatcher.
    void unregisterWithTouchDispatcher() override;

  private:
    void removeCanvasFromDispatcher();
    void buildTopBar();
    void buildCanvas();
    void showInPopLayer(engine::Node* menu);
    static void hideMenuPopLayer(engine::Ref* menu);

    DrawTopBar* m_drawTopBar = nullptr; ///< child
    // Watched, not owned: the delegate is a scene of its own, which a scene
    // change may free while this one still runs.
    engine::WeakPtr<DoodleSceneDelegate> m_drawDelegate;
    engine::RefPtr<engine::Node> m_backgroundNode;
    engine::RefPtr<engine::Node> m_doodleCoverNode;
    DrawPenCanvas* m_drawPenCanvas = nullptr; ///< child
    int m_selectedButtonType = DrawTopBar::kSelectedPen;
    PenDataControl m_penData;
    int m_stampIndex = 0;
    float m_eraserScale = 3.0f;
    PopLayer* m_openPopLayer = nullptr; ///< child while shown
    bool m_leaving = false;
};

} // namespace doodle
