#pragma once
// MoveTo: moves a node to a position over a duration.

#include "engine/core/actions/MoveBy.hpp"

namespace engine {

/// Straight line from the position at start to `position`.
class MoveTo : public MoveBy {
public:
    /// `duration` seconds, `position` in the parent's points.
    static MoveTo* create(float duration, const Vec2& position);
    bool initWithPosition(float duration, const Vec2& position);
    void startWithTarget(Node* target) override;

private:
    Vec2 m_end;
};

} // namespace engine
