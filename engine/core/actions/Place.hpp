#pragma once
// Place: puts the node at a position at once.

#include "engine/core/actions/ActionInstant.hpp"
#include "engine/base/Vec2.hpp"

namespace engine {

class Place : public ActionInstant {
public:
    /// `position` in the parent's points.
    static Place* create(const Vec2& position);
    void update(float t) override;

private:
    Vec2 m_position;
};

} // namespace engine
