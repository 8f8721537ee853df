#pragma once
// ViewportFit: how a design of fixed size in points sits, whole and centred, in a surface of any size.

#include "engine/base/Size.hpp"
#include "engine/base/Vec2.hpp"

namespace engine {

/// A rectangle of surface pixels as GL's viewport takes it: origin bottom-left.
struct PixelRect {
    int x = 0;      ///< pixels from the left edge
    int y = 0;      ///< pixels from the bottom edge
    int width = 1;  ///< pixels, >= 1
    int height = 1; ///< pixels, >= 1

    constexpr bool operator==(const PixelRect&) const = default;
};

/// The design box (points) scaled by one uniform factor, the largest that
/// fits both sides of the surface (pixels), and centred: the two sides left
/// over become bars of equal size (within one pixel; the odd pixel goes to
/// the right or the top). With a design of the surface's own aspect ratio the
/// viewport is the whole surface. Drawing maps the design onto viewport();
/// touches go back through viewToPoints(), so both use the same numbers.
///
/// One fit serves every host: a desktop window that is resized or made full
/// screen, an Android surface that changes size (multi-window, rotation).
class ViewportFit {
public:
    /// 320 x 480 points in 320 x 480 pixels.
    ViewportFit() = default;
    /// `design` in points and `surface` in pixels, both sides > 0 (others
    /// are treated as 1). Surface sides are rounded to whole pixels.
    ViewportFit(Size design, Size surface);

    /// The design size in points.
    const Size& design() const { return m_design; }
    /// Surface width and height in whole pixels.
    int surfaceWidth() const { return m_surfaceWidth; }
    int surfaceHeight() const { return m_surfaceHeight; }
    /// Pixels per point of the fit (before rounding the viewport to pixels).
    float scale() const { return m_scale; }
    /// Where the design is drawn, in surface pixels.
    const PixelRect& viewport() const { return m_viewport; }
    /// Whether bars show (the viewport is smaller than the surface).
    bool hasBars() const;

    /// Surface pixels, origin top-left, y down (what a touch or a mouse
    /// reports) -> design points, origin bottom-left. A point on a bar maps
    /// outside [0, design].
    Vec2 viewToPoints(Vec2 pixels) const;
    /// Design points -> surface pixels, origin top-left (the inverse).
    Vec2 pointsToView(Vec2 points) const;

private:
    Size m_design{320.0f, 480.0f};
    int m_surfaceWidth = 320;
    int m_surfaceHeight = 480;
    float m_scale = 1.0f;
    PixelRect m_viewport{0, 0, 320, 480};
};

} // namespace engine
