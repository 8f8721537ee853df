#pragma once
// DrawStampsListLayer: the grid of the 24 stamp cells of the stamps menu.

#include "engine/base/RefPtr.hpp"
#include "engine/scene/Node.hpp"
#include "engine/ui/Control.hpp"
#include "game/doodle/support/Listener.hpp"
#include "game/doodle/widgets/ZRPlusControlButton.hpp"

#include <vector>

namespace PlumoDraw {

/// Six rows of four stamp cells acting on touch down; the selected cell is
/// disabled, showing its selected look and ignoring taps.
class DrawStampsListLayer : public engine::Node {
  public:
    /// Tag of cell 0; cell i has tag kCellTagBase + i.
    static constexpr int kCellTagBase = 10086;

    static DrawStampsListLayer* create(float width, float height);
    virtual bool initWithWidthAndHeight(float width, float height);
    const char* className() const override { return "DrawStampsListLayer"; }

    virtual engine::Ref* getListener() const { return m_valueChanged.target.get(); }
    virtual void setListener(engine::Ref* listener) { m_valueChanged.target = listener; }
    virtual engine::SEL_MenuHandler getValueChangedSelector() const { return m_valueChanged.selector; }
    virtual void setValueChangedSelector(engine::SEL_MenuHandler s) { m_valueChanged.selector = s; }
    /// -1 (no cell selected) before the first setSelectedIndex.
    virtual int getSelectedIndex() const { return m_selectedIndex; }
    /// Enables every cell, then disables (selects) cell `index`; an index outside the cells selects none.
    virtual void setSelectedIndex(int index);
    virtual const std::vector<engine::RefPtr<ZRPlusControlButton>>& getAllButtons() const { return m_allButtons; }
    virtual void setAllButtons(std::vector<engine::RefPtr<ZRPlusControlButton>> buttons);
    virtual const std::vector<int>& getLayout() const { return m_layout; }
    virtual void setLayout(std::vector<int> rows);

    /// Makes the 24 cells and lays them out.
    void loadButtons();
    /// A cell's touch down: selects it and reports the change.
    void penCellSelectedCallback(engine::Ref* sender, engine::ControlEvent event);

  private:
    Listener m_valueChanged;
    int m_selectedIndex = -1;
    std::vector<engine::RefPtr<ZRPlusControlButton>> m_allButtons;
    std::vector<int> m_layout;
};

} // namespace PlumoDraw
