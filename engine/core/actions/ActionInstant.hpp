#pragma once
// ActionInstant: an action that happens at once (show, hide, call a function).

#include "engine/core/actions/FiniteTimeAction.hpp"

namespace engine {

/// Zero duration: its first step applies update(1) and it is done.
class ActionInstant : public FiniteTimeAction {
public:
    void step(float dt) override;
    bool isDone() const override { return m_done; }
    void startWithTarget(Node* target) override;

protected:
    ActionInstant() = default;

    bool m_done = false;
};

} // namespace engine
