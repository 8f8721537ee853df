#pragma once
// FadeTo: changes a node's opacity to a value.

#include "engine/core/actions/ActionInterval.hpp"

#include <cstdint>

namespace engine {

/// Linear from the opacity at start to `opacity` (0..255).
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, std::uint8_t opacity);
    bool initWithDuration(float duration, std::uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float m_end = 255.0f;
    float m_start = 255.0f;
};

} // namespace engine
