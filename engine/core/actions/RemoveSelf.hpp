#pragma once
// RemoveSelf: detaches the node from its parent (the end of a one-off effect).

#include "engine/core/actions/ActionInstant.hpp"

namespace engine {

class RemoveSelf : public ActionInstant {
public:
    /// With `cleanup` (the default) the node's actions and timers stop too.
    static RemoveSelf* create(bool cleanup = true);
    void update(float t) override;

private:
    bool m_cleanup = true;
};

} // namespace engine
