#pragma once
// MenuItem: a tappable entry of a Menu that calls its target when chosen.

#include "engine/base/WeakPtr.hpp"
#include "engine/core/schedule/MemberCallback.hpp"
#include "engine/core/scene/Node.hpp"

#include <functional>

namespace engine {

/// A node the Menu hit-tests by its bounding box. Chosen items call either a
/// target's member callback or a function, with the item as the sender.
/// Anchor (0.5, 0.5) by default.
class MenuItem : public Node {
public:
    bool init() override;
    /// Target and member callback; either may be null (then nothing is called).
    bool initWithTarget(Ref* target, MenuCallback selector);
    const char* className() const override { return "MenuItem"; }

    /// Calls the callback; does nothing when disabled.
    virtual void activate();
    /// The finger is on the item (pressed look); the first time after being
    /// unselected it tells the pressed callback.
    virtual void selected() {
        const bool pressedNow = !m_selected;
        m_selected = true;
        if (pressedNow && m_pressed) m_pressed(this);
    }
    /// The finger left or lifted (normal look).
    virtual void unselected() { m_selected = false; }
    bool isSelected() const { return m_selected; }
    /// Disabled items take no touch; true.
    virtual void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }
    /// Hit area in the parent's space (the bounding box).
    Rect rect() const { return boundingBox(); }

    /// Replaces the target/selector pair.
    void setTarget(Ref* target, MenuCallback selector);
    /// A function called instead of the target pair, with the item as sender.
    void setCallback(std::function<void(Ref* sender)> callback) { m_callback = std::move(callback); }
    /// Called when a finger presses the item, before it is chosen (work that
    /// can start early, such as loading what choosing it will show).
    void setPressedCallback(std::function<void(MenuItem* item)> pressed) { m_pressed = std::move(pressed); }

private:
    WeakPtr<Ref> m_target; ///< not owned (usually the scene layer): a destroyed target is not called
    MenuCallback m_selector = nullptr;
    std::function<void(Ref*)> m_callback;
    std::function<void(MenuItem*)> m_pressed;
    bool m_selected = false;
    bool m_enabled = true;
};

} // namespace engine
