#pragma once
// Color4B: an RGBA colour as four bytes (vertex colours, image pixels).

#include <cstdint>

namespace engine {

/// RGBA colour, each channel 0..255. Whether it is premultiplied depends on
/// where it comes from: vertex colours and texture pixels are premultiplied.
struct Color4B {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr Color4B() = default;
    constexpr Color4B(std::uint8_t ar, std::uint8_t ag, std::uint8_t ab, std::uint8_t aa)
        : r(ar), g(ag), b(ab), a(aa) {}
    constexpr bool operator==(const Color4B& o) const {
        return r == o.r && g == o.g && b == o.b && a == o.a;
    }
    constexpr bool operator!=(const Color4B& o) const { return !(*this == o); }
};

} // namespace engine
