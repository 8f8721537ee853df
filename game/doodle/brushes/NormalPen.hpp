#pragma once
// NormalPen: a pen that paints round dabs in one colour.

#include "engine/base/Color3B.hpp"
#include "game/doodle/brushes/Brush.hpp"

namespace doodle {

/// Dabs of the pen picture tinted with the colour.
class NormalPen : public Brush {
  public:
    /// A new, autoreleased NormalPen at scale 1.0; set its colour before use.
    static NormalPen* create() { return autoreleased(new NormalPen()); }

    /// The tint of the dabs (by value).
    virtual engine::Color3B getColor() const { return m_color; }
    virtual void setColor(engine::Color3B color) { m_color = color; }

  private:
    NormalPen() : Brush(kBrushTypeNormalPen) {}
    engine::Color3B m_color;
};

} // namespace doodle
