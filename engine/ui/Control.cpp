#include "engine/ui/Control.hpp"

#include "engine/core/input/Touch.hpp"
#include "engine/core/scene/Director.hpp"

namespace engine {

namespace {
constexpr int kDefaultControlPriority = 1;
}

bool Control::init() {
    if (!Layer::init()) return false;
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(kDefaultControlPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

void Control::setEnabled(bool enabled) {
    m_enabled = enabled;
    m_state = enabled ? ControlState::Normal : ControlState::Disabled;
    needsLayout();
}

void Control::setSelected(bool selected) {
    m_selected = selected;
    needsLayout();
}

void Control::setHighlighted(bool highlighted) {
    m_highlighted = highlighted;
    // A disabled control keeps its disabled look when a touch lets go of it.
    if (highlighted) m_state = ControlState::Highlighted;
    else m_state = m_enabled ? ControlState::Normal : ControlState::Disabled;
    needsLayout();
}

void Control::setState(ControlState state) {
    m_state = state;
    needsLayout();
}

void Control::setDefaultTouchPriority(int priority) { setTouchPriority(priority); }

void Control::registerWithTouchDispatcher() {
    Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, getTouchPriority(), true);
}

void Control::addTargetWithActionForControlEvents(Ref* target, ControlCallback action, unsigned events) {
    if (target && action) m_actions.push_back(Registration{target, WeakPtr<Ref>(target), action, nullptr, events});
}

void Control::removeTargetWithActionForControlEvents(Ref* target, ControlCallback action, unsigned events) {
    for (Registration& a : m_actions) {
        if (a.target == target && (!action || a.selector == action)) a.events &= ~events;
    }
    std::erase_if(m_actions, [](const Registration& a) { return a.events == 0; });
}

void Control::addHandlerForControlEvents(std::function<void(Control*, ControlEvent)> handler, unsigned events) {
    if (handler) m_actions.push_back(Registration{nullptr, nullptr, nullptr, std::move(handler), events});
}

void Control::sendActionsForControlEvents(unsigned events) {
    // A callback may remove this control or register more actions: keep the
    // control alive and walk a copy.
    RefPtr<Control> keepAlive(this);
    const std::vector<Registration> actions = m_actions;
    for (unsigned bit = 1; bit <= kControlEventValueChanged; bit <<= 1) {
        if (!(events & bit)) continue;
        const auto event = static_cast<ControlEvent>(bit);
        for (const Registration& a : actions) {
            if (!(a.events & bit)) continue;
            if (a.handler) a.handler(this, event);
            else if (Ref* target = a.watch.get()) a.selector(target, this, event);
        }
    }
}

bool Control::isTouchInside(Touch* touch) const {
    const Vec2 world = touch->getLocation();
    const Vec2 inParent = getParent() ? getParent()->convertToNodeSpace(world) : world;
    return boundingBox().containsPoint(inParent);
}

bool Control::hasVisibleParents() const {
    for (const Node* n = this; n; n = n->getParent()) {
        if (!n->isVisible()) return false;
    }
    return true;
}

} // namespace engine
