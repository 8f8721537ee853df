#pragma once
// DrawPensListLayer: the grid of colour cells of the pens menu for one pen kind.

#include "engine/base/RefPtr.hpp"
#include "engine/scene/Node.hpp"
#include "engine/ui/Control.hpp"
#include "game/doodle/support/Listener.hpp"
#include "game/doodle/widgets/ZRPlusControlButton.hpp"

#include <vector>

namespace PlumoDraw {

/// 24 colour cells in four rows of six (one rainbow cell for the
/// random-colour pen). Cells act on touch down; the selected cell is
/// disabled, showing its selected look and ignoring taps.
class DrawPensListLayer : public engine::Node {
  public:
    /// Pen kinds, numbered as the brush types.
    enum PenType : int { kNormalPen = 0, kLightPen = 1, kDoubleColorPen = 2, kChalkPen = 3, kRandomColorPen = 4 };
    /// Tag of cell 0; cell i has tag kCellTagBase + i.
    static constexpr int kCellTagBase = 10086;

    /// A grid of `width` x `height` points showing the pencil's colours, or null.
    static DrawPensListLayer* create(float width, float height);
    virtual bool initWithWidthAndHeight(float width, float height);
    const char* className() const override { return "DrawPensListLayer"; }

    virtual engine::Ref* getListener() const { return m_valueChanged.target.get(); }
    virtual void setListener(engine::Ref* listener) { m_valueChanged.target = listener; }
    virtual engine::SEL_MenuHandler getValueChangedSelector() const { return m_valueChanged.selector; }
    virtual void setValueChangedSelector(engine::SEL_MenuHandler s) { m_valueChanged.selector = s; }
    /// -1 before the first setPenType.
    virtual int getPenType() const { return m_penType; }
    /// Builds the cells of pen type `type` (0..4); a repeat does nothing.
    virtual void setPenType(int type);
    virtual int getSelectedIndex() const { return m_selectedIndex; }
    /// Enables every cell, then disables (selects) cell `index`; an index
    /// outside the cells selects none.
    virtual void setSelectedIndex(int index);
    virtual const std::vector<engine::RefPtr<ZRPlusControlButton>>& getAllButtons() const { return m_allButtons; }
    /// Replaces the cells (the old ones are detached with cleanup) and adds the new ones as children.
    virtual void setAllButtons(std::vector<engine::RefPtr<ZRPlusControlButton>> buttons);
    virtual const std::vector<int>& getLayout() const { return m_layout; }
    /// Stores the row lengths (top row first) and places the cells.
    virtual void setLayout(std::vector<int> rows);

    /// A cell's touch down: selects it and reports the change.
    void penCellSelectedCallback(engine::Ref* sender, engine::ControlEvent event);

  private:
    std::vector<engine::RefPtr<ZRPlusControlButton>> makeCells(int type);
    ZRPlusControlButton* makeCell(int position, engine::Scale9Sprite* normal, engine::Scale9Sprite* selected);

    Listener m_valueChanged;
    int m_penType = -1;
    int m_selectedIndex = -1;
    std::vector<engine::RefPtr<ZRPlusControlButton>> m_allButtons;
    std::vector<int> m_layout;
};

} // namespace PlumoDraw
