#pragma once
// EaseOut: starts fast and slows down.

#include "engine/core/actions/ActionEase.hpp"

namespace engine {

/// ease(t) = t^(1 / rate).
class EaseOut : public ActionEase {
public:
    static EaseOut* create(ActionInterval* action, float rate);

protected:
    float ease(float t) const override;
};

} // namespace engine
