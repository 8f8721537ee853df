#pragma once
// DrawPensMenu: the panel that chooses the pen kind, its colour and its width.

#include "engine/base/WeakPtr.hpp"
#include "engine/nodes/LabelTTF.hpp"
#include "engine/nodes/Sprite.hpp"
#include "engine/core/scene/Layer.hpp"
#include "engine/ui/ControlSlider.hpp"
#include "game/doodle/menus/pens/DrawPenTypeSegmentedControl.hpp"
#include "game/doodle/menus/pens/DrawPensListLayer.hpp"
#include "game/doodle/menus/pens/PenDataControl.hpp"
#include "game/doodle/support/Listener.hpp"
#include "game/doodle/widgets/Sticker.hpp"

namespace doodle {

/// Works on a copy of the scene's pen data: pen kind changes and colour
/// choices are reported at once through the pen style changed callback,
/// widths only with the data when the menu closes. Choosing a colour closes
/// the menu; so do the close button and the back key (through the close callback).
class DrawPensMenu : public engine::Layer {
  public:
    /// The record the scene and the menu copy back and forth.
    using DataControl = PenDataControl;

    static DrawPensMenu* create() { return engine::createAndInit<DrawPensMenu>(); }
    /// Builds the panel (screen-sized layer); keypad enabled.
    bool init() override;
    const char* className() const override { return "DrawPensMenu"; }

    void keyBackClicked() override;
    virtual engine::Ref* getListener() const { return m_listener.get(); }
    virtual void setListener(engine::Ref* listener) { m_listener = listener; }
    virtual engine::MenuCallback getPenStyleChangedSelector() const { return m_penStyleChanged; }
    virtual void setPenStyleChangedSelector(engine::MenuCallback s) { m_penStyleChanged = s; }
    virtual engine::MenuCallback getCloseSelector() const { return m_close; }
    virtual void setCloseSelector(engine::MenuCallback s) { m_close = s; }
    virtual DrawPenTypeSegmentedControl* getPenTypeSegmentedControl() const { return m_penTypeSegmentedControl; }
    virtual engine::ControlSlider* getPenWidthSlider() const { return m_penWidthSlider; }
    virtual engine::Sprite* getPenWidthIndicator() const { return m_penWidthIndicator; }
    virtual DrawPensListLayer* getDrawPensListLayer() const { return m_drawPensListLayer; }
    virtual Sticker* getTitleSticker() const { return m_titleSticker; }
    /// The close button (a child of the menu).
    engine::ControlButton* getCloseButton() const { return m_closeButton; }
    /// The panel picture all controls sit on.
    engine::Sprite* getPanel() const { return m_panel; }

    /// Loads `data` and shows it: kind, tints, colour cell, width, title.
    void setDataControl(const DataControl& data);
    /// The pen data being edited; the scene reads it in its callbacks.
    const DataControl& getDataControl() const { return m_dataControl; }

    void closeButtonPressedCallback(engine::Ref* sender, engine::ControlEvent event);
    void penWidthSliderValueChangedCallback(engine::Ref* sender, engine::ControlEvent event);
    void penTypeSegmentedControlValueChangedCallback(engine::Ref* sender);
    void drawPensListLayerValueChangedCallback(engine::Ref* sender);

  private:
    void buildCloseButton();
    void buildTitle();
    void buildSlider();
    void buildSelectorAndGrid();
    void tintSegments();
    void showColorCell(int penType);
    void showWidth(int penType);
    void showTitle(const char* key);
    void notify(engine::MenuCallback selector);

    engine::WeakPtr<engine::Ref> m_listener; ///< not owned; watched
    engine::MenuCallback m_penStyleChanged = nullptr;
    engine::MenuCallback m_close = nullptr;
    engine::Sprite* m_panel = nullptr;
    engine::ControlButton* m_closeButton = nullptr;
    DrawPenTypeSegmentedControl* m_penTypeSegmentedControl = nullptr;
    engine::ControlSlider* m_penWidthSlider = nullptr;
    engine::Sprite* m_penWidthIndicator = nullptr;
    DrawPensListLayer* m_drawPensListLayer = nullptr;
    Sticker* m_titleSticker = nullptr;
    engine::LabelTTF* m_titleLabel = nullptr;
    DataControl m_dataControl;
};

} // namespace doodle
