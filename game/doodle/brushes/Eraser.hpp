#pragma once
// Eraser: dabs of the pen picture that remove paint.

#include "game/doodle/brushes/Brush.hpp"

namespace doodle {

/// Removes existing paint in proportion to the dab's alpha.
class Eraser : public Brush {
  public:
    /// A new, autoreleased Eraser at scale 1.0.
    static Eraser* create() { return autoreleased(new Eraser()); }

  private:
    Eraser() : Brush(kBrushTypeEraser) {}
};

} // namespace doodle
