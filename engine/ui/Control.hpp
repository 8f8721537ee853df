#pragma once
// Control: the base of buttons and sliders: state, touch priority and event callbacks.

#include "engine/base/WeakPtr.hpp"
#include "engine/core/scene/Layer.hpp"
#include "engine/core/schedule/MemberCallback.hpp"

#include <functional>
#include <vector>

namespace engine {

class Control;

/// What a control looks like; exactly one at a time.
enum class ControlState { Normal = 1, Highlighted = 2, Disabled = 4, Selected = 8 };

/// Events a control sends; combine them as a bit mask.
enum ControlEvent : unsigned {
    kControlEventTouchDown = 1 << 0,       ///< a touch went down inside
    kControlEventTouchDragInside = 1 << 1, ///< the finger moved inside
    kControlEventTouchDragOutside = 1 << 2,
    kControlEventTouchDragEnter = 1 << 3,  ///< the finger came back inside
    kControlEventTouchDragExit = 1 << 4,   ///< the finger left the control
    kControlEventTouchUpInside = 1 << 5,   ///< lifted inside: the usual "click"
    kControlEventTouchUpOutside = 1 << 6,
    kControlEventTouchCancel = 1 << 7,
    kControlEventValueChanged = 1 << 8,
};

/// A control callback: the target's member function with the sending control and the event.
using ControlCallback = MemberCallback<Ref*, ControlEvent>;

/// A targeted touch handler (priority getDefaultTouchPriority(), default 1,
/// swallowing) with enabled / selected / highlighted flags that subclasses
/// may override, and target-action callbacks per event. Unlike plain
/// layers, controls are positioned by their anchor (default the centre).
class Control : public Layer {
public:
    bool init() override;
    const char* className() const override { return "Control"; }

    /// Disabled controls take no touch and show their disabled look; true.
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }
    /// Selected flag; the look follows the state the subclass sets; false.
    virtual void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    /// Pressed look: the state becomes Highlighted (true) or Normal (false).
    virtual void setHighlighted(bool highlighted);
    bool isHighlighted() const { return m_highlighted; }
    ControlState getState() const { return m_state; }
    /// Sets the state directly (subclasses keeping their own look).
    void setState(ControlState state);

    /// Touch priority used when registering; 1 (menus and pop-ups use -128).
    void setDefaultTouchPriority(int priority);
    int getDefaultTouchPriority() const { return getTouchPriority(); }

    /// Adds a target-action pair for every event in the mask.
    void addTargetWithActionForControlEvents(Ref* target, ControlCallback action, unsigned events);
    /// Removes the pair (or every action of `target` when `action` is null) for those events.
    void removeTargetWithActionForControlEvents(Ref* target, ControlCallback action, unsigned events);
    /// Adds a function called for every event in the mask.
    void addHandlerForControlEvents(std::function<void(Control*, ControlEvent)> handler, unsigned events);
    /// Calls every action registered for each event in the mask, in registration order.
    void sendActionsForControlEvents(unsigned events);

    /// Whether the touch lies on the control's box (edges included).
    bool isTouchInside(Touch* touch) const;
    /// Whether the control and every ancestor are visible.
    bool hasVisibleParents() const;

    void registerWithTouchDispatcher() override;

protected:
    /// Rebuilds the look after a state change; empty here.
    virtual void needsLayout() {}

private:
    struct Registration {
        Ref* target;        ///< identity only
        WeakPtr<Ref> watch; ///< not owned, as with menus: a destroyed target is skipped
        ControlCallback selector;
        std::function<void(Control*, ControlEvent)> handler;
        unsigned events;
    };

    std::vector<Registration> m_actions;
    ControlState m_state = ControlState::Normal;
    bool m_enabled = true;
    bool m_selected = false;
    bool m_highlighted = false;
};

} // namespace engine
