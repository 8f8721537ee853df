// Call-function actions, Show, Hide, Place and RemoveSelf.

#include "engine/core/actions/CallFunc.hpp"
#include "engine/core/actions/CallFuncN.hpp"
#include "engine/core/actions/CallFuncND.hpp"
#include "engine/core/actions/Hide.hpp"
#include "engine/core/actions/Place.hpp"
#include "engine/core/actions/RemoveSelf.hpp"
#include "engine/core/actions/Show.hpp"
#include "engine/core/actions/detail/Build.hpp"
#include "engine/core/scene/Node.hpp"

namespace engine {

CallFunc* CallFunc::create(Ref* target, CallFuncCallback selector) {
    return detail::build<CallFunc>([&](CallFunc& a) {
        a.m_selectorTarget = target;
        a.m_selector = selector;
        return true;
    });
}

CallFunc* CallFunc::create(std::function<void()> function) {
    return detail::build<CallFunc>([&](CallFunc& a) {
        a.m_function = std::move(function);
        return true;
    });
}

CallFunc* CallFunc::create(Ref* keeper, std::function<void()> function) {
    return detail::build<CallFunc>([&](CallFunc& a) {
        a.m_selectorTarget = keeper;
        a.m_function = std::move(function);
        return true;
    });
}

void CallFunc::update(float t) {
    // The action stays alive through the call (the manager holds it); copy
    // the target in case the callback changes what this action refers to.
    RefPtr<Ref> target = m_selectorTarget;
    if (target && m_selector) {
        m_selector(target.get());
    } else if (m_function) {
        // A copy: the closure may drop this action, and with it the closure.
        const std::function<void()> function = m_function;
        function();
    }
}

CallFuncN* CallFuncN::create(Ref* target, CallFuncNCallback selector) {
    return detail::build<CallFuncN>([&](CallFuncN& a) {
        a.m_selectorTarget = target;
        a.m_selector = selector;
        return true;
    });
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> function) {
    return detail::build<CallFuncN>([&](CallFuncN& a) {
        a.m_function = std::move(function);
        return true;
    });
}

CallFuncN* CallFuncN::create(Ref* keeper, std::function<void(Node*)> function) {
    return detail::build<CallFuncN>([&](CallFuncN& a) {
        a.m_selectorTarget = keeper;
        a.m_function = std::move(function);
        return true;
    });
}

void CallFuncN::update(float t) {
    RefPtr<Ref> target = m_selectorTarget;
    RefPtr<Node> node(m_target);
    if (target && m_selector) {
        m_selector(target.get(), node.get());
    } else if (m_function) {
        const std::function<void(Node*)> function = m_function;
        function(node.get());
    }
}

CallFuncND* CallFuncND::create(Ref* target, CallFuncNDCallback selector, void* data) {
    return detail::build<CallFuncND>([&](CallFuncND& a) {
        a.m_selectorTarget = target;
        a.m_selector = selector;
        a.m_data = data;
        return true;
    });
}

CallFuncND* CallFuncND::create(std::function<void(Node*, void*)> function, void* data) {
    return detail::build<CallFuncND>([&](CallFuncND& a) {
        a.m_function = std::move(function);
        a.m_data = data;
        return true;
    });
}

void CallFuncND::update(float t) {
    RefPtr<Ref> target = m_selectorTarget;
    Node* node = m_target;
    if (target && m_selector) {
        m_selector(target.get(), node, m_data);
    } else if (m_function) {
        m_function(node, m_data);
    }
}

Show* Show::create() { return detail::build<Show>([](Show&) { return true; }); }

void Show::update(float t) {
    if (m_target) m_target->setVisible(true);
}

Hide* Hide::create() { return detail::build<Hide>([](Hide&) { return true; }); }

void Hide::update(float t) {
    if (m_target) m_target->setVisible(false);
}

Place* Place::create(const Vec2& position) {
    return detail::build<Place>([&](Place& a) {
        a.m_position = position;
        return true;
    });
}

void Place::update(float t) {
    if (m_target) m_target->setPosition(m_position);
}

RemoveSelf* RemoveSelf::create(bool cleanup) {
    return detail::build<RemoveSelf>([&](RemoveSelf& a) {
        a.m_cleanup = cleanup;
        return true;
    });
}

void RemoveSelf::update(float t) {
    if (m_target) m_target->removeFromParentAndCleanup(m_cleanup);
}

} // namespace engine
