#pragma once
// PenWidthMapping: how the pens menu's width slider maps to each pen kind's width and preview size.

namespace doodle {

/// The width table of the pens menu, per pen type 0..4 (others as the pencil).
struct PenWidthMapping {
    /// Width stored for slider value `v` (0..1).
    static float storedWidth(int penType, float v);
    /// Scale of the preview dab for stored width `w`.
    static float indicatorScale(int penType, float w);
    /// Slider value that shows stored width `w` (not clamped; the slider clamps).
    static float sliderValue(int penType, float w);
};

} // namespace doodle
