#pragma once
// Action: something that changes a node over time, run by the ActionManager.

#include "engine/base/Ref.hpp"

namespace engine {

class Node;

/// Base of every action. The manager calls startWithTarget once, then step(dt)
/// every frame until isDone(), then stop(). An action runs on one node at a
/// time; build a new action (or a new sequence) to run the same change again.
class Action : public Ref {
public:
    /// Tag of an action that has none.
    static constexpr int kInvalidTag = -1;

    /// Binds the action to `target` and resets its progress.
    virtual void startWithTarget(Node* target);
    /// Ends the action; afterwards getTarget() is null. Called when it finishes or is stopped.
    virtual void stop();
    /// Advances by `dt` seconds.
    virtual void step(float dt) {}
    /// Applies progress `t`, 0 (start) .. 1 (end).
    virtual void update(float t) {}
    /// Whether the action has reached its end.
    virtual bool isDone() const { return true; }

    /// The node the action is running on, or null when it is not running.
    Node* getTarget() const { return m_target; }
    /// The node the action was last started on (kept after stop).
    Node* getOriginalTarget() const { return m_originalTarget; }
    /// Integer tag to find the action again; kInvalidTag.
    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

protected:
    Action() = default;

    Node* m_target = nullptr;         ///< not owned; the manager keeps it alive while stepping
    Node* m_originalTarget = nullptr; ///< not owned
    int m_tag = kInvalidTag;
};

} // namespace engine
