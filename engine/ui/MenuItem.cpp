#include "engine/ui/MenuItem.hpp"

namespace engine {

bool MenuItem::init() { return initWithTarget(nullptr, nullptr); }

bool MenuItem::initWithTarget(Ref* target, MenuCallback selector) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setTarget(target, selector);
    return true;
}

void MenuItem::setTarget(Ref* target, MenuCallback selector) {
    m_target = target;
    m_selector = selector;
}

void MenuItem::activate() {
    if (!m_enabled) return;
    // The callback may remove the menu (and this item) from the scene.
    RefPtr<MenuItem> keepAlive(this);
    if (m_callback) {
        m_callback(this);
    } else if (Ref* target = m_target.get(); target && m_selector) {
        m_selector(target, this);
    }
}

} // namespace engine
