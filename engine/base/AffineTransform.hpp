#pragma once
// AffineTransform: a 2D affine map, used for node-to-parent and world maps.

#include "engine/base/Rect.hpp"
#include "engine/base/Vec2.hpp"

namespace engine {

/// Affine map  x' = a*x + c*y + tx,  y' = b*x + d*y + ty.
struct AffineTransform {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f;
    float tx = 0.0f, ty = 0.0f;

    /// The identity map.
    static constexpr AffineTransform identity() { return {}; }

    /// Applies the map to a point.
    constexpr Vec2 apply(const Vec2& p) const {
        return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
    }
    /// Bounding box of the mapped rectangle.
    Rect apply(const Rect& r) const;
    /// `this` after `first`: (this ∘ first)(p) = this(first(p)).
    AffineTransform concat(const AffineTransform& first) const;
    /// Inverse map; a singular map (zero scale) yields the identity.
    AffineTransform inverted() const;
    /// Translation by (x, y) applied after this map.
    AffineTransform translated(float x, float y) const;
};

} // namespace engine
