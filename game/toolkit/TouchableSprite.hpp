#pragma once
// TouchableSprite: a tool picture the child drags with one finger, reporting each step.

#include "engine/base/WeakPtr.hpp"
#include "engine/core/input/TargetedTouchDelegate.hpp"
#include "engine/nodes/Sprite.hpp"
#include "game/toolkit/TouchableSpriteDelegate.hpp"

#include <string>

class TouchableSpriteDelegate;

/// Takes one touch that begins inside its touch rectangle, follows the finger
/// keeping the grab offset, and reports start, every step and end to its
/// delegate. Registered with the touch dispatcher (priority 1, swallowing)
/// while it is in the running scene; leaving the scene also drops the delegate.
class TouchableSprite : public engine::Sprite, public engine::TargetedTouchDelegate {
  public:
    /// Dispatcher priority of tool sprites (after menus and pop-ups).
    static constexpr int kTouchPriority = 1;
    /// Smallest side of the default touch rectangle, local points.
    static constexpr float kMinTouchSide = 50.0f;

    /// The picture `fileName` as a draggable sprite (autoreleased), or null when it cannot be loaded.
    static TouchableSprite* spriteWithFileName(const std::string& fileName);
    /// Touch on, not dragging, last point (0, 0), no custom rectangle.
    virtual void initSprite();
    const char* className() const override { return "TouchableSprite"; }

    /// Receiver of the drag callbacks (a Ref, watched, not owned); none by default or once it is gone.
    virtual TouchableSpriteDelegate* getDelegate() const { return m_delegate.get(); }
    virtual void setDelegate(TouchableSpriteDelegate* delegate) { m_delegate = delegate; }

    /// Touches on/off; true. Switching off mid-drag ends the drag silently (no end callback).
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return m_touchEnabled; }
    /// Whether a drag is under way.
    bool isDragging() const { return m_dragging; }

    /// A custom touch rectangle in local (unscaled) points, used from now on.
    void setRect(const engine::Rect& rect);
    /// The custom rectangle, or the content box grown evenly to at least 50 x 50 local points.
    engine::Rect getRect() const;
    /// The touch's location in `node`'s own coordinates.
    engine::Vec2 getPointInParentNode(engine::Touch* touch, engine::Node* node) const;

    bool touchBegan(engine::Touch* touch, engine::Event* event) override;
    void touchMoved(engine::Touch* touch, engine::Event* event) override;
    void touchEnded(engine::Touch* touch, engine::Event* event) override;
    void touchCancelled(engine::Touch* touch, engine::Event* event) override;
    void onEnter() override;
    void onExit() override;

  protected:
    TouchableSprite() = default;
    /// Whether this sprite and every ancestor are visible.
    bool isShownWithAncestors() const;
    /// Ends a drag under way, telling the delegate.
    void endDrag();

  private:
    engine::WeakPtr<TouchableSpriteDelegate> m_delegate;
    bool m_touchEnabled = false;
    bool m_dragging = false;
    engine::Vec2 m_lastTouchPoint;
    engine::Rect m_customRect;
    bool m_customRectSet = false;
};
