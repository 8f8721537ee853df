#pragma once
// DoubleColorPen: the two-colour pen: a wide outline colour under a core colour.

#include "engine/base/Color3B.hpp"
#include "game/doodle/brushes/Brush.hpp"

namespace doodle {

/// An outlined line: a double-size dab of the outside colour with a
/// normal-size core of the inside colour over it.
class DoubleColorPen : public Brush {
  public:
    /// A new, autoreleased DoubleColorPen at scale 1.0; set its colours before use.
    static DoubleColorPen* create() { return autoreleased(new DoubleColorPen()); }

    virtual engine::Color3B getOutsideColor() const { return m_outsideColor; }
    virtual void setOutsideColor(engine::Color3B color) { m_outsideColor = color; }
    virtual engine::Color3B getInsideColor() const { return m_insideColor; }
    virtual void setInsideColor(engine::Color3B color) { m_insideColor = color; }

  private:
    DoubleColorPen() : Brush(kBrushTypeDoubleColorPen) {}
    engine::Color3B m_outsideColor;
    engine::Color3B m_insideColor;
};

} // namespace doodle
