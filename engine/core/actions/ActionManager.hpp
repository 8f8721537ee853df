#pragma once
// ActionManager: keeps every running action and steps it once per frame.

#include "engine/core/actions/Action.hpp"
#include "engine/base/RefPtr.hpp"

#include <memory>
#include <vector>

namespace engine {

class Action;
class Node;

/// Owns (retains) the running actions, grouped by target. Targets are not
/// retained while idle (a destroyed Node drops its actions); during a step
/// both the target and the action are retained, so a callback may stop or
/// start actions on any node, remove its own node with cleanup or change the
/// scene. Actions added during a step start advancing on the next frame;
/// removed ones are skipped at once and erased when the step ends.
class ActionManager {
public:
    ActionManager() = default;
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;
    ~ActionManager();

    /// Starts `action` on `target` (retained until done or removed). `paused`
    /// applies when the target has no actions yet; otherwise the target's
    /// paused state stays. An action already running is ignored.
    void addAction(Action* action, Node* target, bool paused);
    /// Stops and removes every action.
    void removeAllActions();
    /// Stops and removes every action of `target`.
    void removeAllActionsFromTarget(const Node* target);
    /// Stops and removes one action.
    void removeAction(Action* action);
    /// Stops and removes the first action of `target` with `tag`.
    void removeActionByTag(int tag, const Node* target);
    /// First running action of `target` with `tag`, or null.
    Action* getActionByTag(int tag, const Node* target) const;
    /// Number of actions running (or paused) on `target`.
    unsigned numberOfRunningActionsInTarget(const Node* target) const;
    /// Pauses / resumes every action of `target`.
    void pauseTarget(const Node* target);
    void resumeTarget(const Node* target);
    /// Drops `target`'s actions without stopping them (its destructor is running).
    void forgetTarget(const Node* target);
    /// Steps every action of every unpaused target by `dt` seconds.
    void update(float dt);

private:
    struct Entry {
        RefPtr<Action> action;
        bool removed = false;
        bool fresh = false; ///< added during this update; first step next frame
    };
    struct Record {
        Node* target = nullptr;
        std::vector<Entry> actions;
        bool paused = false;
    };

    Record* find(const Node* target);
    const Record* find(const Node* target) const;
    void removeEntry(Record& record, std::size_t index, bool callStop);
    void stepTarget(std::size_t recordIndex, float dt);
    void compact();

    std::vector<std::unique_ptr<Record>> m_records;
    bool m_updating = false;
};

} // namespace engine
