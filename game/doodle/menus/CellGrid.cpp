#include "game/doodle/menus/CellGrid.hpp"

#include "engine/nodes/Scale9Sprite.hpp"
#include "game/doodle/menus/GridLayout.hpp"

namespace doodle {

using engine::ControlState;

CellButton* CellGrid::makeCell(int position, engine::Scale9Sprite* normal, engine::Scale9Sprite* selected) {
    CellButton* cell = CellButton::create();
    if (!cell || !normal)
        return nullptr;
    cell->setTag(kCellTagBase + position);
    cell->setBackgroundSpriteForState(normal, ControlState::Normal);
    cell->setBackgroundSpriteForState(selected, ControlState::Disabled);
    cell->setPreferredSize(normal->getContentSize());
    cell->setZoomOnTouchDown(false);
    cell->addTargetWithActionForControlEvents(this, &CellGrid::penCellSelectedCallback,
                                              engine::kControlEventTouchDown);
    return cell;
}

void CellGrid::setSelectedIndex(int index) {
    m_selectedIndex = index;
    for (const auto& cell : m_allButtons)
        cell->setEnabled(true);
    if (!showsSelection())
        return;
    if (index >= 0 && index < static_cast<int>(m_allButtons.size()))
        m_allButtons[static_cast<std::size_t>(index)]->setEnabled(false);
}

void CellGrid::setAllButtons(std::vector<engine::RefPtr<CellButton>> buttons) {
    for (const auto& old : m_allButtons)
        old->removeFromParentAndCleanup(true);
    m_allButtons = std::move(buttons);
    for (const auto& cell : m_allButtons)
        addChild(cell.get());
}

void CellGrid::setLayout(std::vector<int> rows) {
    m_layout = std::move(rows);
    std::vector<engine::Node*> cells;
    for (const auto& cell : m_allButtons)
        cells.push_back(cell.get());
    layoutGrid(cells, m_layout, getContentSize());
}

void CellGrid::penCellSelectedCallback(engine::Ref* sender, engine::ControlEvent) {
    auto* cell = dynamic_cast<engine::Node*>(sender);
    if (!cell)
        return;
    setSelectedIndex(cell->getTag() - kCellTagBase);
    m_valueChanged.invoke(this);
}

} // namespace doodle
