#pragma once
// DrawPensListLayer: the grid of colour cells of the pens menu for one pen kind.

#include "game/doodle/menus/CellGrid.hpp"

namespace doodle {

/// 24 colour cells in four rows of six (one rainbow cell for the
/// random-colour pen). Cells act on touch down; the selected cell is
/// disabled, showing its selected look and ignoring taps.
class DrawPensListLayer : public CellGrid {
  public:
    /// Pen kinds, numbered as the brush types.
    enum PenType : int { kNormalPen = 0, kLightPen = 1, kDoubleColorPen = 2, kChalkPen = 3, kRandomColorPen = 4 };

    /// A grid of `width` x `height` points showing the pencil's colours, or null.
    static DrawPensListLayer* create(float width, float height);
    virtual bool initWithWidthAndHeight(float width, float height);
    const char* className() const override { return "DrawPensListLayer"; }

    /// -1 before the first setPenType.
    virtual int getPenType() const { return m_penType; }
    /// Builds the cells of pen type `type` (0..4); a repeat does nothing.
    virtual void setPenType(int type);

  protected:
    /// The random-colour pen's one cell has no selected look; disabling it
    /// would leave the child no colour to tap, so it stays tappable.
    bool showsSelection() const override { return m_penType != kRandomColorPen; }

  private:
    std::vector<engine::RefPtr<CellButton>> makeCells(int type);

    int m_penType = -1;
};

} // namespace doodle
