#pragma once
// DesignBox: the 320 x 480 point box every game scene lays its content out in, and the window's width.

#include "engine/base/Size.hpp"

/// The box of design points every game scene is laid out in; the placement
/// helpers of ScreenLayout fit it into the window, which is kWidth points wide.
struct DesignBox {
    static constexpr float kWidth = 320.0f;  ///< points
    static constexpr float kHeight = 480.0f; ///< points
    /// The box as a size (kWidth x kHeight).
    static engine::Size size() { return engine::Size(kWidth, kHeight); }
};
