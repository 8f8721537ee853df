#include "game/doodle/menus/stamps/DrawStampsListLayer.hpp"

#include "engine/nodes/Scale9Sprite.hpp"
#include "game/doodle/menus/GridLayout.hpp"
#include "game/doodle/resources/ResourcesLoader.hpp"
#include "game/doodle/widgets/ButtonFace.hpp"

namespace PlumoDraw {

using engine::ControlState;

DrawStampsListLayer* DrawStampsListLayer::create(float width, float height) {
    return engine::createWith<DrawStampsListLayer>(&DrawStampsListLayer::initWithWidthAndHeight, width, height);
}

bool DrawStampsListLayer::initWithWidthAndHeight(float width, float height) {
    if (!Node::init())
        return false;
    setContentSize(engine::Size(width, height));
    loadButtons();
    return true;
}

void DrawStampsListLayer::loadButtons() {
    std::vector<engine::RefPtr<ZRPlusControlButton>> cells;
    const auto& stamps = ZRSingleton<ResourcesLoader>::instance().getStampFiles();
    for (std::size_t i = 0; i < stamps.size(); ++i) {
        engine::Scale9Sprite* normal = makeButtonFace("draw_xkd.png", {{stamps[i].fileName, 0.45f, {}}});
        engine::Scale9Sprite* selected = makeButtonFace("draw_xjd.png", {{stamps[i].fileName, 0.45f, {}}}, 1.0f);
        ZRPlusControlButton* cell = ZRPlusControlButton::create();
        if (!normal || !cell)
            continue;
        cell->setTag(kCellTagBase + static_cast<int>(i));
        cell->setBackgroundSpriteForState(normal, ControlState::Normal);
        cell->setBackgroundSpriteForState(selected, ControlState::Disabled);
        cell->setPreferredSize(normal->getContentSize());
        cell->setZoomOnTouchDown(false);
        cell->addTargetWithActionForControlEvents(
            this, cccontrol_selector(DrawStampsListLayer::penCellSelectedCallback), engine::kControlEventTouchDown);
        cells.emplace_back(cell);
    }
    setAllButtons(std::move(cells));
    setLayout({4, 4, 4, 4, 4, 4});
}

void DrawStampsListLayer::setSelectedIndex(int index) {
    m_selectedIndex = index;
    for (const auto& cell : m_allButtons)
        cell->setEnabled(true);
    if (index >= 0 && index < static_cast<int>(m_allButtons.size()))
        m_allButtons[static_cast<std::size_t>(index)]->setEnabled(false);
}

void DrawStampsListLayer::setAllButtons(std::vector<engine::RefPtr<ZRPlusControlButton>> buttons) {
    for (const auto& old : m_allButtons)
        old->removeFromParentAndCleanup(true);
    m_allButtons = std::move(buttons);
    for (const auto& cell : m_allButtons)
        addChild(cell.get());
}

void DrawStampsListLayer::setLayout(std::vector<int> rows) {
    m_layout = std::move(rows);
    std::vector<engine::Node*> cells;
    for (const auto& cell : m_allButtons)
        cells.push_back(cell.get());
    layoutGrid(cells, m_layout, getContentSize());
}

void DrawStampsListLayer::penCellSelectedCallback(engine::Ref* sender, engine::ControlEvent) {
    auto* cell = dynamic_cast<engine::Node*>(sender);
    if (!cell)
        return;
    setSelectedIndex(cell->getTag() - kCellTagBase);
    m_valueChanged.invoke(this);
}

} // namespace PlumoDraw
