#pragma once
// LightPen: the glowing highlighter: a main and a faint shadow dab under a core of another colour.

#include "engine/base/Color3B.hpp"
#include "game/doodle/brushes/Brush.hpp"

namespace doodle {

/// A glowing line: a dab of the main colour plus a faint dab of the shadow
/// colour, with a core of the center colour drawn over them.
class LightPen : public Brush {
  public:
    /// A new, autoreleased LightPen at scale 1.0; set its colours before use.
    static LightPen* create() { return autoreleased(new LightPen()); }

    virtual engine::Color3B getMainColor() const { return m_mainColor; }
    virtual void setMainColor(engine::Color3B color) { m_mainColor = color; }
    virtual engine::Color3B getShadowColor() const { return m_shadowColor; }
    virtual void setShadowColor(engine::Color3B color) { m_shadowColor = color; }
    virtual engine::Color3B getCenterColor() const { return m_centerColor; }
    virtual void setCenterColor(engine::Color3B color) { m_centerColor = color; }

  private:
    LightPen() : Brush(kBrushTypeLightPen) {}
    engine::Color3B m_mainColor;
    engine::Color3B m_shadowColor;
    engine::Color3B m_centerColor;
};

} // namespace doodle
