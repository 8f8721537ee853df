#pragma once
// EaseInOut: slow at both ends, fast in the middle.

#include "engine/core/actions/ActionEase.hpp"

namespace engine {

/// First half 0.5 × (2t)^rate, second half 1 − 0.5 × (2 − 2t)^rate.
class EaseInOut : public ActionEase {
public:
    static EaseInOut* create(ActionInterval* action, float rate);

protected:
    float ease(float t) const override;
};

} // namespace engine
