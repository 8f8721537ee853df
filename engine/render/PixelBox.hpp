#pragma once
// PixelBox: a box of whole pixels or texels, as scissors and alpha scans use them.

#include <algorithm>

namespace engine {

/// Pixels (origin bottom-left) or texels (texture row order), x1/y1
/// exclusive; empty when x0 >= x1 or y0 >= y1.
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x0 >= x1 || y0 >= y1; }
    double area() const { return empty() ? 0.0 : double(x1 - x0) * double(y1 - y0); }
    bool contains(const PixelBox& o) const { return o.x0 >= x0 && o.y0 >= y0 && o.x1 <= x1 && o.y1 <= y1; }
    PixelBox intersect(const PixelBox& o) const {
        return PixelBox{std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
    bool operator==(const PixelBox&) const = default;
};

} // namespace engine
