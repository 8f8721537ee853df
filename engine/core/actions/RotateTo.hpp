#pragma once
// RotateTo: turns a node to an angle the shorter way round.

#include "engine/core/actions/ActionInterval.hpp"

namespace engine {

/// Turns by the difference to `angle` folded into [-180, 180] degrees: from
/// 350° to 10° it turns +20°, not -340°. The start angle is first folded into
/// (-360, 360), so the node ends at an angle equal to `angle` modulo 360.
class RotateTo : public ActionInterval {
public:
    /// `angle` in degrees, clockwise.
    static RotateTo* create(float duration, float angle);
    bool initWithDuration(float duration, float angle);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float m_end = 0.0f;
    float m_start = 0.0f;
    float m_diff = 0.0f;
};

} // namespace engine
