#pragma once
// BlendFunc: the source and destination factors a quad is blended with.

#include <cstdint>

namespace engine {

/// Blend factors; the values are the GL enums, so particle definitions that
/// store raw GL numbers convert directly (see blendFactorFromGL).
enum class BlendFactor : std::uint32_t {
    Zero = 0,
    One = 1,
    SrcColor = 0x0300,
    OneMinusSrcColor = 0x0301,
    SrcAlpha = 0x0302,
    OneMinusSrcAlpha = 0x0303,
    DstAlpha = 0x0304,
    OneMinusDstAlpha = 0x0305,
    DstColor = 0x0306,
    OneMinusDstColor = 0x0307,
};

/// Whether `value` is one of the GL blend factor numbers above.
constexpr bool isBlendFactor(std::uint32_t value) {
    return value <= 1 || (value >= 0x0300 && value <= 0x0307);
}

/// Source and destination factor pair. Colours are premultiplied everywhere,
/// so "normal" is ONE / ONE_MINUS_SRC_ALPHA.
struct BlendFunc {
    BlendFactor src = BlendFactor::One;
    BlendFactor dst = BlendFactor::OneMinusSrcAlpha;

    /// Premultiplied "over": ONE / ONE_MINUS_SRC_ALPHA.
    static constexpr BlendFunc normal() { return {BlendFactor::One, BlendFactor::OneMinusSrcAlpha}; }
    /// Removes destination paint in proportion to the source alpha: ZERO / ONE_MINUS_SRC_ALPHA.
    static constexpr BlendFunc erase() { return {BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha}; }
    /// Keeps the destination scaled by the source alpha (a shape filled with
    /// the cleared colour): ZERO / SRC_ALPHA.
    static constexpr BlendFunc silhouette() { return {BlendFactor::Zero, BlendFactor::SrcAlpha}; }
    /// Adds the source: ONE / ONE (glows, sparks).
    static constexpr BlendFunc additive() { return {BlendFactor::One, BlendFactor::One}; }
    /// Overwrites the destination: ONE / ZERO.
    static constexpr BlendFunc disabled() { return {BlendFactor::One, BlendFactor::Zero}; }

    constexpr bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
    constexpr bool operator!=(const BlendFunc& o) const { return !(*this == o); }
};

} // namespace engine
