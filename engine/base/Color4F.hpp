#pragma once
// Color4F: an RGBA colour as four floats (clear colours, outlines, shadows).

#include "engine/base/Color3B.hpp"

namespace engine {

/// RGBA colour, each channel 0..1, not premultiplied.
struct Color4F {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;

    constexpr Color4F() = default;
    constexpr Color4F(float ar, float ag, float ab, float aa) : r(ar), g(ag), b(ab), a(aa) {}
    /// From bytes plus an alpha of 0..1.
    constexpr Color4F(const Color3B& c, float aa)
        : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(aa) {}
    constexpr bool operator==(const Color4F& o) const {
        return r == o.r && g == o.g && b == o.b && a == o.a;
    }
};

} // namespace engine
