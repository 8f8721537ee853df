#pragma once
// Brush: the base of the value objects that say which tool paints, how large and with what.

#include "engine/base/Ref.hpp"
#include "game/doodle/brushes/BrushType.hpp"

namespace doodle {

/// A brush's type is fixed when it is made; its scale starts at 1.0. The
/// canvas reads the fields only when a different brush object is set, so
/// every change of tool, colour or width needs a new brush.
class Brush : public engine::Ref {
  public:
    /// Scale applied to every dab picture of this brush; 1.0.
    virtual float getScale() const { return m_scale; }
    virtual void setScale(float scale) { m_scale = scale; }
    /// Which subclass this is.
    virtual int getBrushType() const { return m_brushType; }

  protected:
    explicit Brush(BrushType type) : m_brushType(type) {}

    /// Hands a new brush to the autorelease pool.
    template <typename T>
    static T* autoreleased(T* brush) {
        brush->autorelease();
        return brush;
    }

  private:
    float m_scale = 1.0f;
    int m_brushType;
};

} // namespace doodle
