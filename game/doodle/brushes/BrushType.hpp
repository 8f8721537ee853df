#pragma once
// BrushType: the closed set of brush kinds the canvas switches on.

namespace doodle {

/// Brush type numbers; the scene, the pens menu and the canvas rely on exactly these.
enum BrushType : int {
    kBrushTypeNormalPen = 0,
    kBrushTypeLightPen = 1,
    kBrushTypeDoubleColorPen = 2,
    kBrushTypeChalkPen = 3,
    kBrushTypeRandomColorPen = 4,
    kBrushTypeStamp = 5,
    kBrushTypeEraser = 6,
};

} // namespace doodle
