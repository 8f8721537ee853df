#pragma once
// CellGrid: the cell bookkeeping the pens and stamps lists share (cells, row layout, selection, listener).

#include "engine/base/RefPtr.hpp"
#include "engine/core/scene/Node.hpp"
#include "engine/ui/Control.hpp"
#include "game/doodle/support/Listener.hpp"
#include "game/doodle/widgets/CellButton.hpp"

#include <vector>

namespace engine {
class Scale9Sprite;
}

namespace doodle {

/// Cells laid out in rows, acting on touch down; the selected cell is
/// disabled, showing its selected look and ignoring taps. A tap selects the
/// cell and reports the change to the listener.
class CellGrid : public engine::Node {
  public:
    /// Tag of cell 0; cell i has tag kCellTagBase + i.
    static constexpr int kCellTagBase = 10086;

    virtual engine::Ref* getListener() const { return m_valueChanged.target.get(); }
    virtual void setListener(engine::Ref* listener) { m_valueChanged.target = listener; }
    virtual engine::MenuCallback getValueChangedSelector() const { return m_valueChanged.selector; }
    virtual void setValueChangedSelector(engine::MenuCallback s) { m_valueChanged.selector = s; }
    /// -1 (no cell selected) before the first setSelectedIndex.
    virtual int getSelectedIndex() const { return m_selectedIndex; }
    /// Enables every cell, then disables (selects) cell `index`; an index
    /// outside the cells selects none.
    virtual void setSelectedIndex(int index);
    virtual const std::vector<engine::RefPtr<CellButton>>& getAllButtons() const { return m_allButtons; }
    /// Replaces the cells (the old ones are detached with cleanup) and adds the new ones as children.
    virtual void setAllButtons(std::vector<engine::RefPtr<CellButton>> buttons);
    virtual const std::vector<int>& getLayout() const { return m_layout; }
    /// Stores the row lengths (top row first) and places the cells.
    virtual void setLayout(std::vector<int> rows);

    /// A cell's touch down: selects it and reports the change.
    void penCellSelectedCallback(engine::Ref* sender, engine::ControlEvent event);

  protected:
    /// Cell `position` with its `normal` and `selected` faces, acting on touch
    /// down; null when the cell or its normal face cannot be made.
    CellButton* makeCell(int position, engine::Scale9Sprite* normal, engine::Scale9Sprite* selected);
    /// Whether the selected cell shows it (and ignores taps); true unless a grid says otherwise.
    virtual bool showsSelection() const { return true; }
    /// Forgets the selection (the cells are about to change).
    void clearSelection() { m_selectedIndex = -1; }

  private:
    Listener m_valueChanged;
    int m_selectedIndex = -1;
    std::vector<engine::RefPtr<CellButton>> m_allButtons;
    std::vector<int> m_layout;
};

} // namespace doodle
