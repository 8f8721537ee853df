#include "engine/core/schedule/Scheduler.hpp"

#include "engine/core/actions/ActionManager.hpp"
#include "engine/base/Log.hpp"
#include "engine/base/Ref.hpp"
#include "engine/core/scene/Node.hpp"

#include <algorithm>

namespace engine {

namespace {
// Accumulated frame times are rounded; without a little slack a 3 s timer on
// the 1/60 s clock could fire one frame late.
constexpr double kTimeSlack = 1e-5;

bool sameTarget(const Ref* a, const Ref* b) { return a == b; }
} // namespace

void Scheduler::update(float dt) {
    dt *= m_timeScale;
    const bool outer = !m_ticking;
    m_ticking = true;
    if (m_actionManager) m_actionManager->update(dt);
    runUpdates(dt);
    runTimers(dt);
    if (outer) {
        m_ticking = false;
        compact();
    }
}

void Scheduler::scheduleSelector(ScheduleCallback selector, Ref* target, float interval, unsigned repeat,
                                 float delay, bool paused) {
    if (!selector || !target) {
        log("SCHEDULER", "scheduleSelector: null target or selector ignored");
        return;
    }
    interval = std::max(interval, 0.0f);
    if (Timer* existing = findTimer(selector, target)) {
        if (!existing->removed) {
            // Same (target, selector): no second timer. The running timer keeps
            // its elapsed time and takes the new interval and repeat count; a
            // new delay starts counting now.
            existing->interval = interval;
            existing->repeat = repeat;
            existing->timesExecuted = 0;
            existing->delay = std::max(delay, 0.0f);
            existing->useDelay = delay > 0.0f;
            if (existing->useDelay) existing->elapsed = 0.0;
            return;
        }
        *existing = Timer{};
        existing->fresh = m_ticking;
        existing->target = target;
        existing->selector = selector;
        existing->interval = interval;
        existing->repeat = repeat;
        existing->delay = std::max(delay, 0.0f);
        existing->useDelay = delay > 0.0f;
        existing->paused = paused;
        return;
    }
    Timer t;
    t.target = target;
    t.selector = selector;
    t.interval = interval;
    t.repeat = repeat;
    t.delay = std::max(delay, 0.0f);
    t.useDelay = delay > 0.0f;
    t.paused = paused;
    t.fresh = m_ticking;
    m_timers.push_back(t);
}

void Scheduler::scheduleSelector(ScheduleCallback selector, Ref* target, float interval, bool paused) {
    scheduleSelector(selector, target, interval, kRepeatForever, 0.0f, paused);
}

void Scheduler::unscheduleSelector(ScheduleCallback selector, Ref* target) {
    for (std::size_t i = 0; i < m_timers.size(); ++i) {
        if (m_timers[i].selector == selector && sameTarget(m_timers[i].target, target)) {
            m_timers[i].removed = true;
        }
    }
    if (!m_ticking) compact();
}

bool Scheduler::isScheduled(ScheduleCallback selector, const Ref* target) const {
    const Timer* t = findTimer(selector, target);
    return t && !t->removed;
}

void Scheduler::scheduleUpdateForTarget(Node* target, int priority, bool paused) {
    if (!target) return;
    for (UpdateEntry& e : m_updates) {
        if (e.target == target) {
            if (!e.removed) return;
            e.removed = true; // a new entry below takes its place with the new priority
        }
    }
    UpdateEntry entry{target, priority, paused, false, m_ticking};
    if (m_ticking) {
        m_updates.push_back(entry); // sorted into place when the tick ends
        return;
    }
    compact();
    auto pos = std::upper_bound(m_updates.begin(), m_updates.end(), priority,
                                [](int p, const UpdateEntry& e) { return p < e.priority; });
    m_updates.insert(pos, entry);
}

void Scheduler::unscheduleUpdateForTarget(const Ref* target) {
    for (UpdateEntry& e : m_updates) {
        if (sameTarget(e.target, target)) e.removed = true;
    }
    if (!m_ticking) compact();
}

bool Scheduler::isUpdateScheduled(const Ref* target) const {
    return std::any_of(m_updates.begin(), m_updates.end(), [&](const UpdateEntry& e) {
        return !e.removed && sameTarget(e.target, target);
    });
}

void Scheduler::unscheduleAllForTarget(const Ref* target) {
    for (Timer& t : m_timers) {
        if (sameTarget(t.target, target)) t.removed = true;
    }
    for (UpdateEntry& e : m_updates) {
        if (sameTarget(e.target, target)) e.removed = true;
    }
    if (!m_ticking) compact();
}

void Scheduler::unscheduleAll() {
    for (Timer& t : m_timers) t.removed = true;
    for (UpdateEntry& e : m_updates) e.removed = true;
    if (!m_ticking) compact();
}

void Scheduler::pauseTarget(const Ref* target) {
    for (Timer& t : m_timers) {
        if (sameTarget(t.target, target)) t.paused = true;
    }
    for (UpdateEntry& e : m_updates) {
        if (sameTarget(e.target, target)) e.paused = true;
    }
}

void Scheduler::resumeTarget(const Ref* target) {
    for (Timer& t : m_timers) {
        if (sameTarget(t.target, target)) t.paused = false;
    }
    for (UpdateEntry& e : m_updates) {
        if (sameTarget(e.target, target)) e.paused = false;
    }
}

bool Scheduler::isTargetPaused(const Ref* target) const {
    bool any = false;
    for (const Timer& t : m_timers) {
        if (t.removed || !sameTarget(t.target, target)) continue;
        if (!t.paused) return false;
        any = true;
    }
    for (const UpdateEntry& e : m_updates) {
        if (e.removed || !sameTarget(e.target, target)) continue;
        if (!e.paused) return false;
        any = true;
    }
    return any;
}

Scheduler::Timer* Scheduler::findTimer(ScheduleCallback selector, const Ref* target) {
    for (Timer& t : m_timers) {
        if (t.selector == selector && sameTarget(t.target, target)) return &t;
    }
    return nullptr;
}

const Scheduler::Timer* Scheduler::findTimer(ScheduleCallback selector, const Ref* target) const {
    for (const Timer& t : m_timers) {
        if (t.selector == selector && sameTarget(t.target, target)) return &t;
    }
    return nullptr;
}

void Scheduler::runUpdates(float dt) {
    // Index loop: callbacks may append entries (reallocating the vector).
    for (std::size_t i = 0; i < m_updates.size(); ++i) {
        const UpdateEntry e = m_updates[i];
        if (e.removed || e.paused || e.fresh) continue;
        Node* node = e.target;
        node->retain();
        node->update(dt);
        node->release();
    }
}

void Scheduler::runTimers(float dt) {
    for (std::size_t i = 0; i < m_timers.size(); ++i) {
        const Timer& t = m_timers[i];
        if (t.removed || t.paused || t.fresh) continue;
        tickTimer(i, dt);
    }
}

bool Scheduler::tickTimer(std::size_t index, float dt) {
    Timer* t = &m_timers[index];
    t->elapsed += dt;
    const double due = t->useDelay ? t->delay : t->interval;
    if (t->elapsed + kTimeSlack < due) return false;
    const float sinceLast = static_cast<float>(t->elapsed);
    t->elapsed = std::max(0.0, t->elapsed - due);
    if (t->elapsed > t->interval) t->elapsed = 0.0; // after a long frame, do not fire in bursts
    t->useDelay = false;
    ++t->timesExecuted;
    Ref* target = t->target;
    const ScheduleCallback selector = t->selector;
    target->retain();
    selector(target, sinceLast);
    target->release();
    t = &m_timers[index]; // the callback may have grown the vector
    if (t->removed || t->fresh) return true;
    if (t->repeat != kRepeatForever && t->timesExecuted > t->repeat) t->removed = true;
    return true;
}

void Scheduler::compact() {
    std::erase_if(m_timers, [](const Timer& t) { return t.removed; });
    std::erase_if(m_updates, [](const UpdateEntry& e) { return e.removed; });
    for (Timer& t : m_timers) t.fresh = false;
    for (UpdateEntry& e : m_updates) e.fresh = false;
    std::stable_sort(m_updates.begin(), m_updates.end(),
                     [](const UpdateEntry& a, const UpdateEntry& b) { return a.priority < b.priority; });
}

} // namespace engine
