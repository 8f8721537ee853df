#pragma once
// Rect: an axis-aligned rectangle in points.

#include "engine/base/Size.hpp"
#include "engine/base/Vec2.hpp"

#include <algorithm>

namespace engine {

/// Axis-aligned rectangle given by its bottom-left corner and its size.
/// Edges count as inside: a point on an edge is contained, and two
/// rectangles that only touch intersect (the game's hit tests rely on both).
struct Rect {
    Vec2 origin; ///< bottom-left corner, points
    Size size;   ///< points, >= 0

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(const Vec2& o, const Size& s) : origin(o), size(s) {}

    constexpr float minX() const { return origin.x; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float midX() const { return origin.x + size.width * 0.5f; }
    constexpr float minY() const { return origin.y; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr float midY() const { return origin.y + size.height * 0.5f; }

    /// Whether `p` lies inside or on an edge.
    constexpr bool containsPoint(const Vec2& p) const {
        return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
    }
    /// Whether the two rectangles overlap or touch.
    constexpr bool intersectsRect(const Rect& r) const {
        return !(maxX() < r.minX() || r.maxX() < minX() || maxY() < r.minY() || r.maxY() < minY());
    }
    /// Smallest rectangle holding both.
    Rect unionWithRect(const Rect& r) const {
        const float x0 = std::min(minX(), r.minX());
        const float y0 = std::min(minY(), r.minY());
        const float x1 = std::max(maxX(), r.maxX());
        const float y1 = std::max(maxY(), r.maxY());
        return Rect(x0, y0, x1 - x0, y1 - y0);
    }
    constexpr bool operator==(const Rect& o) const { return origin == o.origin && size == o.size; }
};

} // namespace engine
