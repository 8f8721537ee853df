#pragma once
// Quad: the four vertices of one sprite-like rectangle, as the batcher takes them.

#include "engine/base/AffineTransform.hpp"
#include "engine/base/Rect.hpp"
#include "engine/render/Color4B.hpp"

namespace engine {

/// One vertex: position in world points, premultiplied colour, texture coordinate.
struct QuadVertex {
    float x = 0.0f, y = 0.0f; ///< world points
    Color4B color;            ///< premultiplied
    float u = 0.0f, v = 0.0f; ///< texture coordinates, 0..1
};

/// Bottom-left, bottom-right, top-left, top-right (two triangles 0-1-2, 2-1-3).
struct Quad {
    QuadVertex bl, br, tl, tr;

    /// The rectangle `local` (node points) mapped through `world`, coloured
    /// `color` at every corner, with texture coordinates u0..u1 (left to
    /// right) and v0..v1 (bottom to top).
    static Quad make(const AffineTransform& world, const Rect& local, Color4B color, float u0 = 0.0f,
                     float v0 = 0.0f, float u1 = 1.0f, float v1 = 1.0f) {
        Quad q;
        const Vec2 p0 = world.apply(Vec2(local.minX(), local.minY()));
        const Vec2 p1 = world.apply(Vec2(local.maxX(), local.minY()));
        const Vec2 p2 = world.apply(Vec2(local.minX(), local.maxY()));
        const Vec2 p3 = world.apply(Vec2(local.maxX(), local.maxY()));
        q.bl = {p0.x, p0.y, color, u0, v0};
        q.br = {p1.x, p1.y, color, u1, v0};
        q.tl = {p2.x, p2.y, color, u0, v1};
        q.tr = {p3.x, p3.y, color, u1, v1};
        return q;
    }
};

} // namespace engine
