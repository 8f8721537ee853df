#pragma once
// FadeIn: makes a node appear, opacity 0 to 255.

#include "engine/core/actions/ActionInterval.hpp"

namespace engine {

/// opacity = 255 × t, whatever the opacity was at start.
class FadeIn : public ActionInterval {
public:
    static FadeIn* create(float duration);
    void update(float t) override;
};

} // namespace engine
