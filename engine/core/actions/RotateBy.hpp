#pragma once
// RotateBy: turns a node by an angle.

#include "engine/core/actions/ActionInterval.hpp"

namespace engine {

/// rotation = start + angle × t (degrees, clockwise).
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float angle);
    bool initWithDuration(float duration, float angle);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float m_angle = 0.0f;
    float m_start = 0.0f;
};

} // namespace engine
