#pragma once
// JumpTo: hops a node to a position.

#include "engine/core/actions/JumpBy.hpp"

namespace engine {

/// JumpBy whose offset is `position` minus the position at start.
class JumpTo : public JumpBy {
public:
    static JumpTo* create(float duration, const Vec2& position, float height, unsigned jumps);
    bool initWithPosition(float duration, const Vec2& position, float height, unsigned jumps);
    void startWithTarget(Node* target) override;

private:
    Vec2 m_end;
};

} // namespace engine
