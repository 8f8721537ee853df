#pragma once
// ViewportFit: where the laid-out box of a scene sits in a surface of any shape, and what shows around it.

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

/// Surface margins the laid-out box must stay clear of (a display cutout, a
/// rounded corner, a system bar drawn over the app); backgrounds still fill them.
struct SafeInsets {
    int left = 0;   ///< pixels, >= 0
    int top = 0;    ///< pixels, >= 0
    int right = 0;  ///< pixels, >= 0
    int bottom = 0; ///< pixels, >= 0

    constexpr bool operator==(const SafeInsets&) const = default;
};

/// The layouts are made for shapes from 9:20 (a tall phone) to 3:4 (a tablet
/// held upright), as many points wide as the application's design width.
/// shapeFor() gives the box a scene lays out in: the safe part of the surface's own shape when it lies in that range,
/// else the nearest shape of the range. The fit then scales a box (points) by
/// one uniform factor, the largest that keeps it inside the safe part of the
/// surface (pixels), and centres it there: the box is always shown whole.
/// Whatever of the surface lies outside the box is still drawn: the visible
/// area in points reaches past the box on the sides left over, and the
/// scenes' backgrounds cover it, so there are never bars.
///
/// Drawing maps the box onto box() and the visible area onto the whole
/// surface; touches go back through viewToPoints(), so both use the same
/// numbers. One fit serves every host: a desktop window resized or made full
/// screen, an Android surface that turns, folds or shares the screen.
class ViewportFit {
public:
    static constexpr float kNarrowest = 9.0f / 20.0f;      ///< width / height, the tallest shape laid out
    static constexpr float kWidest = 3.0f / 4.0f;          ///< width / height, the widest shape laid out

    /// The box a scene built for `surface` (pixels) lays out in, in points:
    /// `designWidth` wide (treated as 1 when not positive), as high as the
    /// safe part's width / height, clamped to [kNarrowest, kWidest], makes
    /// it. Launch and resize both use this, so a surface reached either way
    /// gives the same layout.
    static Size shapeFor(Size surface, float designWidth, SafeInsets insets = {});
    /// Width in pixels of the part of `surface` left between `insets` (>= 1).
    static float safeWidth(Size surface, SafeInsets insets = {});

    /// 320 x 480 points in 320 x 480 pixels.
    ViewportFit() = default;
    /// `design` in points and `surface` in pixels, both sides > 0 (others
    /// are treated as 1). Surface sides are rounded to whole pixels; insets
    /// are clamped so at least one pixel of each axis stays safe.
    ViewportFit(Size design, Size surface, SafeInsets insets = {});

    /// The box size in points.
    const Size& design() const { return m_design; }
    /// Surface width and height in whole pixels.
    int surfaceWidth() const { return m_surfaceWidth; }
    int surfaceHeight() const { return m_surfaceHeight; }
    /// The insets as applied (clamped).
    const SafeInsets& insets() const { return m_insets; }
    /// Pixels per point of the fit (before rounding the box to pixels).
    float scale() const { return m_scale; }
    /// Where the box is drawn, in surface pixels.
    const PixelRect& box() const { return m_box; }
    /// Same as box() (the name GL gives the rectangle points are mapped into).
    const PixelRect& viewport() const { return m_box; }
    /// Whether the surface shows more than the box (margins around it).
    bool hasBars() const;

    /// The whole surface in the box's points: its lower-left corner (<= 0
    /// on a side with a margin) and its size (>= design()).
    Vec2 visibleOrigin() const;
    Size visibleSize() const;
    /// Whether `points` lies inside the box (edges included).
    bool boxContains(Vec2 points) const;

    /// Surface pixels, origin top-left, y down (what a touch or a mouse
    /// reports) -> box points, origin bottom-left. A point in a margin maps
    /// outside [0, design].
    Vec2 viewToPoints(Vec2 pixels) const;
    /// Box points -> surface pixels, origin top-left (the inverse).
    Vec2 pointsToView(Vec2 points) const;

private:
    float pointsPerPixelX() const { return m_design.width / float(m_box.width); }
    float pointsPerPixelY() const { return m_design.height / float(m_box.height); }

    Size m_design{320.0f, 480.0f};
    int m_surfaceWidth = 320;
    int m_surfaceHeight = 480;
    SafeInsets m_insets;
    float m_scale = 1.0f;
    PixelRect m_box{0, 0, 320, 480};
};

} // namespace engine
