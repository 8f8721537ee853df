#pragma once
// FiniteTimeAction: an action with a known duration (everything but RepeatForever).

#include "engine/core/actions/Action.hpp"

namespace engine {

/// An action that lasts `getDuration()` seconds (0 for instant actions).
class FiniteTimeAction : public Action {
public:
    /// Seconds, >= 0.
    float getDuration() const { return m_duration; }
    void setDuration(float seconds) { m_duration = seconds < 0.0f ? 0.0f : seconds; }

protected:
    FiniteTimeAction() = default;

    float m_duration = 0.0f;
};

} // namespace engine
