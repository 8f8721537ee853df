#pragma once
// JumpBy: moves a node by an offset in a number of parabolic hops.

#include "engine/core/actions/ActionInterval.hpp"
#include "engine/base/Vec2.hpp"

namespace engine {

/// Moves linearly by `delta` while hopping `jumps` times, each hop reaching
/// `height` points above the line at its middle.
class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float duration, const Vec2& delta, float height, unsigned jumps);
    bool initWithDuration(float duration, const Vec2& delta, float height, unsigned jumps);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Vec2 m_delta;
    Vec2 m_start;
    float m_height = 0.0f;
    unsigned m_jumps = 1;
};

} // namespace engine
