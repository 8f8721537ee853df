#include "game/doodle/menus/pens/DrawPensListLayer.hpp"

#include "engine/nodes/Scale9Sprite.hpp"
#include "game/doodle/resources/ResourcesLoader.hpp"
#include "game/doodle/widgets/ButtonFace.hpp"

namespace doodle {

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
    clearSelection();
    setAllButtons(makeCells(type));
    setLayout(type == kRandomColorPen ? std::vector<int>{1} : std::vector<int>{6, 6, 6, 6});
}

std::vector<engine::RefPtr<CellButton>> DrawPensListLayer::makeCells(int type) {
    const ResourcesLoader& catalogue = Singleton<ResourcesLoader>::instance();
    std::vector<engine::RefPtr<CellButton>> cells;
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

} // namespace doodle
