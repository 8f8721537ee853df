#pragma once
// TouchShield: an invisible full-window layer that takes every touch while it is shown.

#include "engine/base/RefPtr.hpp"
#include "engine/nodes/LayerColor.hpp"
#include "engine/nodes/Sprite.hpp"
#include "game/toolkit/PopLayerCloseDelegate.hpp"

namespace popups {

/// Transparent and window-sized; a targeted touch handler at priority -128
/// that swallows. Because equal priorities are asked newest first, a pop-up
/// added after the scene's menus is asked before them. With self-dismissal on
/// (the default) the first touch removes it and is itself swallowed.
class TouchShield : public engine::LayerColor, public PopLayerCloseDelegate {
  public:
    /// Dispatcher priority, the same as menus.
    static constexpr int kTouchPriority = -128;

    /// A new pop-up (autoreleased), or null.
    static TouchShield* create();
    /// Transparent black over the window, self-dismissing, touches on.
    bool init() override;
    const char* className() const override { return "TouchShield"; }

    /// A companion sprite elsewhere in the scene, removed together with the layer; none.
    virtual engine::Sprite* getBackgroundSprite() const { return m_backgroundSprite.get(); }
    virtual void setBackgroundSprite(engine::Sprite* sprite) { m_backgroundSprite = sprite; }
    /// Whether a touch removes the layer; true.
    virtual bool getIsSelfDismiss() const { return m_selfDismiss; }
    virtual void setIsSelfDismiss(bool selfDismiss) { m_selfDismiss = selfDismiss; }
    /// removeFromParent(); `node` is ignored.
    void closeView(engine::Node* node) override;

    /// Leaves the parent with clean-up, then takes the companion sprite out of its parent too.
    void removeFromParent() override;
    void registerWithTouchDispatcher() override;
    bool touchBegan(engine::Touch* touch, engine::Event* event) override;
    void touchMoved(engine::Touch* touch, engine::Event* event) override {}
    void touchEnded(engine::Touch* touch, engine::Event* event) override {}
    void touchCancelled(engine::Touch* touch, engine::Event* event) override {}

  protected:
    TouchShield() = default;

  private:
    bool isShownWithAncestors() const;

    bool m_selfDismiss = true;
    // Held, so a companion the owner already dropped is never touched after its end.
    engine::RefPtr<engine::Sprite> m_backgroundSprite;
};

} // namespace popups
