/*
 * Composes, inverts and shifts 2D affine maps and computes the bounds of mapped rectangles; the
 * methods return new values and leave their operands unchanged.
 */
#include "engine/base/AffineTransform.hpp"

#include <algorithm>

namespace engine {

Rect AffineTransform::apply(const Rect& r) const {
    // All four corners are needed because rotation can make any of them extreme. A quarter turn
    // (a=0, b=1, c=-1, d=0) takes the rectangle (0, 0, 4, 2) to (-2, 0, 2, 4).
    const Vec2 p0 = apply(Vec2{r.minX(), r.minY()});
    const Vec2 p1 = apply(Vec2{r.maxX(), r.minY()});
    const Vec2 p2 = apply(Vec2{r.minX(), r.maxY()});
    const Vec2 p3 = apply(Vec2{r.maxX(), r.maxY()});
    const float x0 = std::min({p0.x, p1.x, p2.x, p3.x});
    const float x1 = std::max({p0.x, p1.x, p2.x, p3.x});
    const float y0 = std::min({p0.y, p1.y, p2.y, p3.y});
    const float y1 = std::max({p0.y, p1.y, p2.y, p3.y});
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

AffineTransform AffineTransform::concat(const AffineTransform& f) const {
    AffineTransform r;
    r.a = a * f.a + c * f.b;
    r.b = b * f.a + d * f.b;
    r.c = a * f.c + c * f.d;
    r.d = b * f.c + d * f.d;
    // The offset of f passes through this map's linear part before tx is added. Moving by 10 after
    // scaling by 2 takes x = 3 to 16.
    r.tx = a * f.tx + c * f.ty + tx;
    r.ty = b * f.tx + d * f.ty + ty;
    return r;
}

AffineTransform AffineTransform::inverted() const {
    const float det = a * d - b * c;
    if (det == 0.0f) {
        // A node scaled to zero has no inverse; mapping touches to its origin
        // is harmless, crashing on a division by zero is not.
        return identity();
    }
    const float inv = 1.0f / det;
    AffineTransform r;
    r.a = d * inv;
    r.b = -b * inv;
    r.c = -c * inv;
    r.d = a * inv;
    // Undoes the offset in inverted coordinates: scale 2 with tx = 10 gives det 4 and tx = -20 *
    // 0.25 = -5, so 16 maps back to 8 - 5 = 3.
    r.tx = (c * ty - d * tx) * inv;
    r.ty = (b * tx - a * ty) * inv;
    return r;
}

AffineTransform AffineTransform::translated(float x, float y) const {
    AffineTransform r = *this;
    r.tx += x;
    r.ty += y;
    return r;
}

} // namespace engine
