#pragma once
// DrawStampsListLayer: the grid of the 24 stamp cells of the stamps menu.

#include "game/doodle/menus/CellGrid.hpp"

namespace doodle {

/// Six rows of four stamp cells acting on touch down; the selected cell is
/// disabled, showing its selected look and ignoring taps.
class DrawStampsListLayer : public CellGrid {
  public:
    static DrawStampsListLayer* create(float width, float height);
    virtual bool initWithWidthAndHeight(float width, float height);
    const char* className() const override { return "DrawStampsListLayer"; }

    /// Makes the 24 cells and lays them out.
    void loadButtons();
};

} // namespace doodle
