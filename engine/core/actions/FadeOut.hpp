#pragma once
// FadeOut: makes a node disappear, opacity 255 to 0.

#include "engine/core/actions/ActionInterval.hpp"

namespace engine {

/// opacity = 255 × (1 − t), whatever the opacity was at start.
class FadeOut : public ActionInterval {
public:
    static FadeOut* create(float duration);
    void update(float t) override;
};

} // namespace engine
