#pragma once
// RandomColorPen: a pen whose tint changes to a random palette colour at each touch event.

#include "game/doodle/brushes/Brush.hpp"

namespace doodle {

/// Dabs of the pen picture; the canvas picks the colour per touch event.
class RandomColorPen : public Brush {
  public:
    /// A new, autoreleased RandomColorPen at scale 1.0.
    static RandomColorPen* create() { return autoreleased(new RandomColorPen()); }

  private:
    RandomColorPen() : Brush(kBrushTypeRandomColorPen) {}
};

} // namespace doodle
