// Rate easings.

#include "engine/core/actions/EaseIn.hpp"
#include "engine/core/actions/EaseInOut.hpp"
#include "engine/core/actions/EaseOut.hpp"
#include "engine/core/actions/detail/Build.hpp"
#include "engine/base/Log.hpp"

#include <cmath>

namespace engine {

bool ActionEase::initWithAction(ActionInterval* inner, float rate) {
    if (!inner) {
        log("ACTIONS", "ease: no action");
        return false;
    }
    m_inner = inner;
    m_rate = rate;
    ActionInterval::initWithDuration(inner->getDuration());
    return true;
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void ActionEase::stop() {
    if (m_inner->getTarget()) m_inner->stop();
    ActionInterval::stop();
}

void ActionEase::update(float t) { m_inner->update(ease(t)); }

EaseIn* EaseIn::create(ActionInterval* action, float rate) {
    return detail::build<EaseIn>([&](EaseIn& e) { return e.initWithAction(action, rate); });
}

float EaseIn::ease(float t) const { return std::pow(t, m_rate); }

EaseOut* EaseOut::create(ActionInterval* action, float rate) {
    return detail::build<EaseOut>([&](EaseOut& e) { return e.initWithAction(action, rate); });
}

float EaseOut::ease(float t) const { return m_rate != 0.0f ? std::pow(t, 1.0f / m_rate) : t; }

EaseInOut* EaseInOut::create(ActionInterval* action, float rate) {
    return detail::build<EaseInOut>([&](EaseInOut& e) { return e.initWithAction(action, rate); });
}

float EaseInOut::ease(float t) const {
    const float u = t * 2.0f;
    if (u < 1.0f) return 0.5f * std::pow(u, m_rate);
    return 1.0f - 0.5f * std::pow(2.0f - u, m_rate);
}

} // namespace engine
