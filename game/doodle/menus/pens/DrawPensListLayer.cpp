#include "game/doodle/menus/pens/DrawPensListLayer.hpp"

#include "engine/nodes/Scale9Sprite.hpp"
#include "game/doodle/menus/GridLayout.hpp"
#include "game/doodle/resources/ResourcesLoader.hpp"
#include "game/doodle/widgets/ButtonFace.hpp"

namespace PlumoDraw {

using engine::ControlState;

namespace {
const char* const kCellNormal = "draw_xzd1.png";
const char* const kCellSelected = "draw_xzd.png";
} // namespace

DrawPensListLayer* DrawPensListLayer::create(float width, float height) {
    return engine::createWith<DrawPensListLayer>(&DrawPensListLayer::initWithWidthAndHeight, width, height);
}

bool DrawPensListLayer::initWithWidthAndHeight(float width, float height) {
    if (!Node::init())
        return false;
    setContentSize(engine::Size(width, height));
    m_penType = -1;
    setPenType(kNormalPen);
    return true;
}

void DrawPensListLayer::setPenType(int type) {
    if (type == m_penType)
        return;
    m_penType = type;
    m_selectedIndex = -1;
    setAllButtons(makeCells(type));
    setLayout(type == kRandomColorPen ? std::vector<int>{1} : std::vector<int>{6, 6, 6, 6});
}

std::vector<engine::RefPtr<ZRPlusControlButton>> DrawPensListLayer::makeCells(int type) {
    const ResourcesLoader& catalogue = ZRSingleton<ResourcesLoader>::instance();
    std::vector<engine::RefPtr<ZRPlusControlButton>> cells;
    auto add = [&](int i, std::initializer_list<FacePicture> pictures, float lowered) {
        cells.emplace_back(makeCell(i, makeButtonFace(kCellNormal, pictures),
                                    makeButtonFace(kCellSelected, pictures, lowered)));
    };
    for (int i = 0; i < ResourcesLoader::kColorCount; ++i) {
        const std::size_t at = static_cast<std::size_t>(i);
        if (type == kNormalPen)
            add(i, {{"draw_qbbc.png", 1.0f, catalogue.getNormalPenFiles()[at].color}}, 1);
        else if (type == kLightPen)
            add(i, {{"draw_scb.png", 0.6f, catalogue.getLightPenFiles()[at].color}}, 1);
        else if (type == kDoubleColorPen)
            add(i, {{"draw_sscb1.png", 1.0f, catalogue.getDoubleColorPenFiles()[at].insideColor},
                    {"draw_sscb2.png", 1.0f, catalogue.getDoubleColorPenFiles()[at].outsideColor}}, 2);
        else if (type == kChalkPen)
            add(i, {{"draw_fbbc.png", 1.0f, catalogue.getChalkPenFiles()[at].color}}, 4);
    }
    if (type == kRandomColorPen)
        cells.emplace_back(makeCell(0, makeButtonFace("draw_cbd.png", {}), nullptr));
    std::erase(cells, nullptr);
    return cells;
}

ZRPlusControlButton* DrawPensListLayer::makeCell(int position, engine::Scale9Sprite* normal,
                                                 engine::Scale9Sprite* selected) {
    ZRPlusControlButton* cell = ZRPlusControlButton::create();
    if (!cell || !normal)
        return nullptr;
    cell->setTag(kCellTagBase + position);
    cell->setBackgroundSpriteForState(normal, ControlState::Normal);
    cell->setBackgroundSpriteForState(selected, ControlState::Disabled);
    cell->setPreferredSize(normal->getContentSize());
    cell->setZoomOnTouchDown(false);
    cell->addTargetWithActionForControlEvents(this, cccontrol_selector(DrawPensListLayer::penCellSelectedCallback),
                                              engine::kControlEventTouchDown);
    return cell;
}

void DrawPensListLayer::setSelectedIndex(int index) {
    m_selectedIndex = index;
    for (const auto& cell : m_allButtons)
        cell->setEnabled(true);
    // The random-colour pen's one cell has no selected look; disabling it
    // would leave the child no colour to tap, so it stays tappable.
    if (m_penType == kRandomColorPen)
        return;
    if (index >= 0 && index < static_cast<int>(m_allButtons.size()))
        m_allButtons[static_cast<std::size_t>(index)]->setEnabled(false);
}

void DrawPensListLayer::setAllButtons(std::vector<engine::RefPtr<ZRPlusControlButton>> buttons) {
    for (const auto& old : m_allButtons)
        old->removeFromParentAndCleanup(true);
    m_allButtons = std::move(buttons);
    for (const auto& cell : m_allButtons)
        addChild(cell.get());
}

void DrawPensListLayer::setLayout(std::vector<int> rows) {
    m_layout = std::move(rows);
    std::vector<engine::Node*> cells;
    for (const auto& cell : m_allButtons)
        cells.push_back(cell.get());
    layoutGrid(cells, m_layout, getContentSize());
}

void DrawPensListLayer::penCellSelectedCallback(engine::Ref* sender, engine::ControlEvent) {
    auto* cell = dynamic_cast<engine::Node*>(sender);
    if (!cell)
        return;
    setSelectedIndex(cell->getTag() - kCellTagBase);
    m_valueChanged.invoke(this);
}

} // namespace PlumoDraw
