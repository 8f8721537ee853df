#pragma once
// ScaleTo: scales a node to given x and y scales.

#include "engine/core/actions/ActionInterval.hpp"

namespace engine {

/// Linear from the scales at start to the end scales.
class ScaleTo : public ActionInterval {
public:
    /// Uniform end scale.
    static ScaleTo* create(float duration, float scale);
    /// Per-axis end scales.
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    bool initWithDuration(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float m_endX = 1.0f, m_endY = 1.0f;
    float m_startX = 1.0f, m_startY = 1.0f;
    float m_deltaX = 0.0f, m_deltaY = 0.0f;
};

} // namespace engine
