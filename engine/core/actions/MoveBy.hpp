#pragma once
// MoveBy: moves a node by an offset over a duration.

#include "engine/core/actions/ActionInterval.hpp"
#include "engine/base/Vec2.hpp"

namespace engine {

/// position = start + delta × t.
class MoveBy : public ActionInterval {
public:
    /// `duration` seconds, `delta` points.
    static MoveBy* create(float duration, const Vec2& delta);
    bool initWithDuration(float duration, const Vec2& delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Vec2 m_delta;
    Vec2 m_start;
};

} // namespace engine
