// Sequence, Spawn, Repeat and RepeatForever.

#include "engine/core/actions/Repeat.hpp"
#include "engine/core/actions/RepeatForever.hpp"
#include "engine/core/actions/Sequence.hpp"
#include "engine/core/actions/Spawn.hpp"
#include "engine/core/actions/detail/Build.hpp"
#include "engine/base/Log.hpp"

#include <algorithm>

namespace engine {

namespace {
constexpr double kSlack = 1e-6;

std::vector<FiniteTimeAction*> nonNull(const std::vector<FiniteTimeAction*>& actions) {
    std::vector<FiniteTimeAction*> out;
    std::copy_if(actions.begin(), actions.end(), std::back_inserter(out), [](FiniteTimeAction* a) { return a; });
    return out;
}
} // namespace

// --- Sequence ------------------------------------------------------------------

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) {
    return createWithArray(std::vector<FiniteTimeAction*>(actions));
}

Sequence* Sequence::createWithArray(const std::vector<FiniteTimeAction*>& actions) {
    return detail::build<Sequence>([&](Sequence& s) { return s.initWithActions(actions); });
}

Sequence* Sequence::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
    return createWithArray({first, second});
}

bool Sequence::initWithActions(const std::vector<FiniteTimeAction*>& actions) {
    const std::vector<FiniteTimeAction*> list = nonNull(actions);
    if (list.empty()) {
        log("ACTIONS", "Sequence: no actions");
        return false;
    }
    double total = 0.0;
    for (FiniteTimeAction* a : list) {
        m_actions.emplace_back(a);
        m_starts.push_back(total);
        total += a->getDuration();
    }
    ActionInterval::initWithDuration(static_cast<float>(total));
    return true;
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_current = 0;
    m_currentStarted = false;
}

void Sequence::stop() {
    if (m_target && m_currentStarted && m_current < m_actions.size()) m_actions[m_current]->stop();
    m_currentStarted = false;
    ActionInterval::stop();
}

void Sequence::update(float t) {
    const double now = static_cast<double>(t) * m_duration;
    while (m_target && m_current < m_actions.size()) {
        FiniteTimeAction* child = m_actions[m_current].get();
        if (!m_currentStarted) {
            child->startWithTarget(m_target);
            m_currentStarted = true;
        }
        const double start = m_starts[m_current];
        const double duration = child->getDuration();
        if (t < 1.0f && now + kSlack < start + duration) {
            child->update(static_cast<float>((now - start) / duration));
            return;
        }
        child->update(1.0f);
        if (!m_target) return; // a callback stopped this sequence
        child->stop();
        m_currentStarted = false;
        ++m_current;
    }
}

// --- Spawn ---------------------------------------------------------------------

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions) {
    return createWithArray(std::vector<FiniteTimeAction*>(actions));
}

Spawn* Spawn::createWithArray(const std::vector<FiniteTimeAction*>& actions) {
    return detail::build<Spawn>([&](Spawn& s) { return s.initWithActions(actions); });
}

Spawn* Spawn::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
    return createWithArray({first, second});
}

bool Spawn::initWithActions(const std::vector<FiniteTimeAction*>& actions) {
    const std::vector<FiniteTimeAction*> list = nonNull(actions);
    if (list.empty()) {
        log("ACTIONS", "Spawn: no actions");
        return false;
    }
    float longest = 0.0f;
    for (FiniteTimeAction* a : list) {
        m_actions.emplace_back(a);
        longest = std::max(longest, a->getDuration());
    }
    ActionInterval::initWithDuration(longest);
    return true;
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_finished.assign(m_actions.size(), 0);
    for (const auto& a : m_actions) a->startWithTarget(target);
}

void Spawn::stop() {
    for (std::size_t i = 0; i < m_actions.size() && i < m_finished.size(); ++i) {
        if (!m_finished[i] && m_actions[i]->getTarget()) m_actions[i]->stop();
    }
    ActionInterval::stop();
}

void Spawn::update(float t) {
    const double now = static_cast<double>(t) * m_duration;
    for (std::size_t i = 0; i < m_actions.size(); ++i) {
        if (!m_target) return; // a callback stopped this spawn
        if (m_finished[i]) continue;
        FiniteTimeAction* child = m_actions[i].get();
        const double d = child->getDuration();
        const bool done = t >= 1.0f || d <= 0.0 || now + kSlack >= d;
        child->update(done ? 1.0f : static_cast<float>(now / d));
        if (done && m_target) {
            m_finished[i] = 1;
            child->stop();
        }
    }
}

// --- Repeat --------------------------------------------------------------------

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    return detail::build<Repeat>([&](Repeat& r) { return r.initWithAction(action, times); });
}

bool Repeat::initWithAction(FiniteTimeAction* action, unsigned times) {
    if (!action) {
        log("ACTIONS", "Repeat: no action");
        return false;
    }
    m_inner = action;
    m_times = times;
    ActionInterval::initWithDuration(action->getDuration() * static_cast<float>(times));
    return true;
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_completed = 0;
    if (m_times > 0) m_inner->startWithTarget(target);
}

void Repeat::stop() {
    if (m_completed < m_times && m_inner->getTarget()) m_inner->stop();
    ActionInterval::stop();
}

void Repeat::update(float t) {
    const double runs = static_cast<double>(t) * m_times;
    while (m_target && m_completed < m_times && (t >= 1.0f || runs + kSlack >= m_completed + 1.0)) {
        m_inner->update(1.0f);
        if (!m_target) return;
        m_inner->stop();
        ++m_completed;
        if (m_completed < m_times) m_inner->startWithTarget(m_target);
    }
    if (m_target && m_completed < m_times) m_inner->update(static_cast<float>(runs - m_completed));
}

// --- RepeatForever -------------------------------------------------------------

RepeatForever* RepeatForever::create(ActionInterval* action) {
    return detail::build<RepeatForever>([&](RepeatForever& r) { return r.initWithAction(action); });
}

bool RepeatForever::initWithAction(ActionInterval* action) {
    if (!action) {
        log("ACTIONS", "RepeatForever: no action");
        return false;
    }
    m_inner = action;
    return true;
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void RepeatForever::stop() {
    if (m_inner->getTarget()) m_inner->stop();
    Action::stop();
}

void RepeatForever::step(float dt) {
    m_inner->step(dt);
    // A zero-length inner action restarts once per frame, not in an endless loop.
    const bool instant = m_inner->getDuration() <= 0.0f;
    for (int guard = 0; m_target && m_inner->isDone() && guard < 1000; ++guard) {
        const double overshoot = std::max(0.0, m_inner->getElapsed() - m_inner->getDuration());
        m_inner->startWithTarget(m_target);
        if (instant) break;
        m_inner->step(static_cast<float>(overshoot));
    }
}

} // namespace engine
