#pragma once
// ChalkPen: chalk that paints spaced, randomly turned dabs in one colour.

#include "engine/base/Color3B.hpp"
#include "game/doodle/brushes/Brush.hpp"

namespace doodle {

/// Dabs of the chalk picture tinted with the colour, spaced apart and randomly rotated.
class ChalkPen : public Brush {
  public:
    /// A new, autoreleased ChalkPen at scale 1.0; set its colour before use.
    static ChalkPen* create() { return autoreleased(new ChalkPen()); }

    /// The tint of the dabs (by value).
    virtual engine::Color3B getColor() const { return m_color; }
    virtual void setColor(engine::Color3B color) { m_color = color; }

  private:
    ChalkPen() : Brush(kBrushTypeChalkPen) {}
    engine::Color3B m_color;
};

} // namespace doodle
