#include "engine/core/schedule/Scheduler.hpp"

#include "engine/core/actions/ActionManager.hpp"
#include "engine/base/Log.hpp"
#include "engine/base/Ref.hpp"
#include "engine/core/scene/Node.hpp"

#include <algorithm>
#include <utility>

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
    Timer t;
    t.target = target;
    t.selector = selector;
    t.interval = std::max(interval, 0.0f);
    t.repeat = repeat;
    t.delay = std::max(delay, 0.0f);
    t.useDelay = delay > 0.0f;
    t.paused = paused;
    place(findTimer(selector, target), std::move(t));
}

void Scheduler::scheduleKeyed(std::function<void()> closure, Ref* target, const std::string& key, float interval,
                              unsigned repeat, float delay, bool paused) {
    if (!closure || !target || key.empty()) {
        log("SCHEDULER", "scheduleKeyed: null target, empty key or empty closure ignored");
        return;
    }
    Timer t;
    t.target = target;
    t.key = key;
    t.closure = std::move(closure);
    t.interval = std::max(interval, 0.0f);
    t.repeat = repeat;
    t.delay = std::max(delay, 0.0f);
    t.useDelay = delay > 0.0f;
    t.paused = paused;
    place(findKeyed(key, target), std::move(t));
}

// One timer per identity: a live one keeps its elapsed time and takes the new
// interval, repeat count and call (a new delay starts counting now); a slot
// removed in this tick is reused; otherwise the timer is appended.
void Scheduler::place(Timer* existing, Timer fresh) {
    if (existing && !existing->removed) {
        existing->interval = fresh.interval;
        existing->repeat = fresh.repeat;
        existing->timesExecuted = 0;
        existing->delay = fresh.delay;
        existing->useDelay = fresh.useDelay;
        if (existing->useDelay) existing->elapsed = 0.0;
        if (fresh.closure) existing->closure = std::move(fresh.closure);
        return;
    }
    fresh.fresh = m_ticking;
    if (existing) {
        *existing = std::move(fresh);
        return;
    }
    m_timers.push_back(std::move(fresh));
}

void Scheduler::scheduleSelector(ScheduleCallback selector, Ref* target, float interval, bool paused) {
    scheduleSelector(selector, target, interval, kRepeatForever, 0.0f, paused);
}

void Scheduler::unscheduleSelector(ScheduleCallback selector, Ref* target) {
    if (Timer* t = findTimer(selector, target)) t->removed = true;
    if (!m_ticking) compact();
}

bool Scheduler::isScheduled(ScheduleCallback selector, const Ref* target) const {
    const Timer* t = findTimer(selector, target);
    return t && !t->removed;
}

void Scheduler::unscheduleKeyed(const std::string& key, const Ref* target) {
    if (Timer* t = findKeyed(key, target)) t->removed = true;
    if (!m_ticking) compact();
}

bool Scheduler::isScheduledKeyed(const std::string& key, const Ref* target) const {
    const Timer* t = findKeyed(key, target);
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
    return const_cast<Timer*>(std::as_const(*this).findTimer(selector, target));
}

const Scheduler::Timer* Scheduler::findTimer(ScheduleCallback selector, const Ref* target) const {
    if (!selector) return nullptr;
    for (const Timer& t : m_timers) {
        if (t.selector == selector && sameTarget(t.target, target)) return &t;
    }
    return nullptr;
}

Scheduler::Timer* Scheduler::findKeyed(const std::string& key, const Ref* target) {
    return const_cast<Timer*>(std::as_const(*this).findKeyed(key, target));
}

const Scheduler::Timer* Scheduler::findKeyed(const std::string& key, const Ref* target) const {
    if (key.empty()) return nullptr;
    for (const Timer& t : m_timers) {
        if (t.key == key && sameTarget(t.target, target)) return &t;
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
    fire(t->target, t->selector, t->closure, sinceLast);
    t = &m_timers[index]; // the callback may have grown the vector
    if (t->removed || t->fresh) return true;
    if (t->repeat != kRepeatForever && t->timesExecuted > t->repeat) t->removed = true;
    return true;
}

void Scheduler::fire(Ref* target, ScheduleCallback selector, const std::function<void()>& closure, float sinceLast) {
    // Copies: the call may reschedule or remove its own timer and grow the list.
    const std::function<void()> call = closure;
    target->retain();
    if (selector)
        selector(target, sinceLast);
    else
        call();
    target->release();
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
