#pragma once
// ActionInterval: an action spread over a duration, driven by its elapsed time.

#include "engine/core/actions/FiniteTimeAction.hpp"

namespace engine {

/// Accumulates the frame time and calls update(elapsed / duration). The first
/// step after start already advances by that frame's dt, so an action of 0.2 s
/// run on the 1/60 s clock ends on its 12th frame.
class ActionInterval : public FiniteTimeAction {
public:
    bool initWithDuration(float seconds);
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    /// Seconds since start.
    double getElapsed() const { return m_elapsed; }

protected:
    ActionInterval() = default;

    double m_elapsed = 0.0;
    bool m_started = false;
};

} // namespace engine
