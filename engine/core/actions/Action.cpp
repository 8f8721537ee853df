#include "engine/core/actions/Action.hpp"
#include "engine/core/actions/ActionInstant.hpp"
#include "engine/core/actions/ActionInterval.hpp"

#include <algorithm>

namespace engine {

namespace {
// Frame times summed over many frames drift by rounding; an action whose
// elapsed time is this close to its duration counts as finished.
constexpr double kDoneSlack = 1e-6;
} // namespace

void Action::startWithTarget(Node* target) {
    m_target = target;
    m_originalTarget = target;
}

void Action::stop() { m_target = nullptr; }

bool ActionInterval::initWithDuration(float seconds) {
    setDuration(seconds);
    m_elapsed = 0.0;
    m_started = false;
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_elapsed = 0.0;
    m_started = true;
}

void ActionInterval::step(float dt) {
    m_elapsed += dt;
    const float t = m_duration > 0.0f ? static_cast<float>(std::min(1.0, m_elapsed / m_duration)) : 1.0f;
    update(isDone() ? 1.0f : std::max(t, 0.0f));
}

bool ActionInterval::isDone() const { return m_elapsed + kDoneSlack >= m_duration; }

void ActionInstant::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_done = false;
}

void ActionInstant::step(float dt) {
    m_done = true;
    update(1.0f);
}

} // namespace engine
