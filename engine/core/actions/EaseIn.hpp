#pragma once
// EaseIn: starts slowly and speeds up.

#include "engine/core/actions/ActionEase.hpp"

namespace engine {

/// ease(t) = t^rate.
class EaseIn : public ActionEase {
public:
    static EaseIn* create(ActionInterval* action, float rate);

protected:
    float ease(float t) const override;
};

} // namespace engine
