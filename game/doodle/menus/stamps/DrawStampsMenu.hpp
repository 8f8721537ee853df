#pragma once
// DrawStampsMenu: the panel that chooses one of the 24 stamps.

#include "engine/base/WeakPtr.hpp"
#include "engine/nodes/Sprite.hpp"
#include "engine/core/scene/Layer.hpp"
#include "engine/ui/ControlButton.hpp"
#include "game/doodle/menus/stamps/DrawStampsListLayer.hpp"

namespace doodle {

/// A stamp choice reports the new index (stamp changed callback) and closes
/// the menu; the close button and the back key close it without a change.
class DrawStampsMenu : public engine::Layer {
  public:
    static DrawStampsMenu* create() { return engine::createAndInit<DrawStampsMenu>(); }
    /// Builds the panel (screen-sized layer); keypad enabled.
    bool init() override;
    const char* className() const override { return "DrawStampsMenu"; }

    void keyBackClicked() override;
    virtual engine::Ref* getListener() const { return m_listener.get(); }
    virtual void setListener(engine::Ref* listener) { m_listener = listener; }
    virtual engine::MenuCallback getStampChangedSelector() const { return m_stampChanged; }
    virtual void setStampChangedSelector(engine::MenuCallback s) { m_stampChanged = s; }
    virtual engine::MenuCallback getCloseSelector() const { return m_close; }
    virtual void setCloseSelector(engine::MenuCallback s) { m_close = s; }
    /// Position in the stamp files.
    virtual int getSelectedIndex() const { return m_selectedIndex; }
    /// Stores `index` and selects that cell.
    virtual void setSelectedIndex(int index);
    virtual DrawStampsListLayer* getDrawStampsListLayer() const { return m_drawStampsListLayer; }
    engine::ControlButton* getCloseButton() const { return m_closeButton; }
    engine::Sprite* getPanel() const { return m_panel; }

    void closeButtonPressedCallback(engine::Ref* sender, engine::ControlEvent event);
    void drawStampsListLayerValueChangedCallback(engine::Ref* sender);

  private:
    void buildCloseButton();
    void buildTitleAndGrid();
    void notify(engine::MenuCallback selector);

    engine::WeakPtr<engine::Ref> m_listener; ///< not owned; watched
    engine::MenuCallback m_stampChanged = nullptr;
    engine::MenuCallback m_close = nullptr;
    engine::Sprite* m_panel = nullptr;
    engine::ControlButton* m_closeButton = nullptr;
    DrawStampsListLayer* m_drawStampsListLayer = nullptr;
    int m_selectedIndex = 0;
};

} // namespace doodle
