#pragma once
// Scheduler: runs per-frame updates and timed selectors, and drives the ActionManager.

#include "engine/core/schedule/MemberCallback.hpp"

#include <climits>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class ActionManager;
class Node;

/// Calls per-frame updates (`Node::update`) in priority order and timed
/// selectors (target + member callback) with an interval, a repeat count and
/// a delay. Identity of a selector is (target, selector): scheduling it again
/// replaces its interval instead of adding a second timer. Entries do not
/// retain their target; a target is retained only while its callback runs,
/// and a destroyed Node drops its own entries. Changes made from inside a
/// callback (scheduling, unscheduling, even the running one) are safe: removals
/// take effect at once (the entry is skipped), additions run from the next tick.
///
/// Keyed timers do the same with a closure in place of a member function:
/// their identity is (target, key), the closure is kept by the scheduler
/// (and destroyed once the timer is removed), and the target is what they
/// are cancelled, paused and retained-while-running with. A closure should
/// capture its target as a plain pointer: a RefPtr to it would keep it alive.
class Scheduler {
public:
    /// Repeat count meaning "until unscheduled".
    static constexpr unsigned kRepeatForever = UINT_MAX - 1;

    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    /// One tick: `dt` seconds (multiplied by the time scale) pass. Runs the
    /// action manager first, then updates by priority, then timers.
    void update(float dt);

    /// Multiplies every dt; 1.0 by default, 0 freezes time, > 1 speeds it up.
    void setTimeScale(float scale) { m_timeScale = scale < 0.0f ? 0.0f : scale; }
    float getTimeScale() const { return m_timeScale; }
    /// The action manager run at the start of each tick (not owned; may be null).
    void setActionManager(ActionManager* manager) { m_actionManager = manager; }

    /// Schedules `selector` on `target`: first call after `delay` seconds (or
    /// after `interval` when delay is 0), then every `interval` seconds (0 =
    /// every frame); runs `repeat` + 1 times in total, or for ever with
    /// kRepeatForever. An existing (target, selector) is not duplicated: it
    /// keeps its elapsed time and takes the new interval and repeat count; a
    /// non-zero delay restarts its wait.
    void scheduleSelector(ScheduleCallback selector, Ref* target, float interval, unsigned repeat,
                          float delay, bool paused);
    /// Same, repeating for ever without delay.
    void scheduleSelector(ScheduleCallback selector, Ref* target, float interval, bool paused);
    /// Removes one timer; unknown pairs are ignored.
    void unscheduleSelector(ScheduleCallback selector, Ref* target);
    /// Whether (target, selector) is scheduled.
    bool isScheduled(ScheduleCallback selector, const Ref* target) const;

    /// Keyed closure timer on `target`, with the same interval, repeat, delay
    /// and reschedule rules as scheduleSelector; rescheduling a key also
    /// replaces its closure. An empty key or closure, or a null target, is
    /// ignored with a log line.
    void scheduleKeyed(std::function<void()> closure, Ref* target, const std::string& key, float interval,
                       unsigned repeat, float delay, bool paused);
    /// Removes the timer `key` of `target`; unknown keys are ignored.
    void unscheduleKeyed(const std::string& key, const Ref* target);
    /// Whether `target` has a timer `key`.
    bool isScheduledKeyed(const std::string& key, const Ref* target) const;

    /// Calls `target->update(dt)` every tick; lower priority values run first,
    /// equal priorities in scheduling order. A second call for the same target
    /// is ignored.
    void scheduleUpdateForTarget(Node* target, int priority, bool paused);
    /// Stops the per-frame update of `target`.
    void unscheduleUpdateForTarget(const Ref* target);
    /// Whether `target` has a per-frame update.
    bool isUpdateScheduled(const Ref* target) const;

    /// Removes every timer and the update of `target`.
    void unscheduleAllForTarget(const Ref* target);
    /// Removes everything (director shutdown, tests).
    void unscheduleAll();

    /// Pauses / resumes every timer and the update of `target`.
    void pauseTarget(const Ref* target);
    void resumeTarget(const Ref* target);
    /// Whether `target` has at least one entry and all of them are paused.
    bool isTargetPaused(const Ref* target) const;

private:
    struct Timer {
        Ref* target = nullptr;
        ScheduleCallback selector = nullptr; ///< null for a keyed timer
        std::string key;                     ///< empty for a selector timer
        std::function<void()> closure;       ///< a keyed timer's call
        float interval = 0.0f;
        float delay = 0.0f;
        unsigned repeat = 0;
        unsigned timesExecuted = 0;
        double elapsed = 0.0;
        bool useDelay = false;
        bool paused = false;
        bool removed = false;
        bool fresh = false;
    };
    struct UpdateEntry {
        Node* target = nullptr;
        int priority = 0;
        bool paused = false;
        bool removed = false;
        bool fresh = false;
    };

    Timer* findTimer(ScheduleCallback selector, const Ref* target);
    const Timer* findTimer(ScheduleCallback selector, const Ref* target) const;
    Timer* findKeyed(const std::string& key, const Ref* target);
    const Timer* findKeyed(const std::string& key, const Ref* target) const;
    void place(Timer* existing, Timer fresh);
    void fire(Ref* target, ScheduleCallback selector, const std::function<void()>& closure, float sinceLast);
    void runUpdates(float dt);
    void runTimers(float dt);
    bool tickTimer(std::size_t index, float dt);
    void compact();

    std::vector<Timer> m_timers;
    std::vector<UpdateEntry> m_updates;
    ActionManager* m_actionManager = nullptr;
    float m_timeScale = 1.0f;
    bool m_ticking = false;
};

} // namespace engine
