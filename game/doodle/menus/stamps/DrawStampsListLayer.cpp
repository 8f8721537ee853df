#include "game/doodle/menus/stamps/DrawStampsListLayer.hpp"

#include "engine/nodes/Scale9Sprite.hpp"
#include "game/doodle/resources/ResourcesLoader.hpp"
#include "game/doodle/widgets/ButtonFace.hpp"

namespace doodle {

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
    std::vector<engine::RefPtr<CellButton>> cells;
    const auto& stamps = Singleton<ResourcesLoader>::instance().getStampFiles();
    for (std::size_t i = 0; i < stamps.size(); ++i) {
        engine::Scale9Sprite* normal = makeButtonFace("draw_xkd.png", {{stamps[i].fileName, 0.45f, {}}});
        engine::Scale9Sprite* selected = makeButtonFace("draw_xjd.png", {{stamps[i].fileName, 0.45f, {}}}, 1.0f);
        if (CellButton* cell = makeCell(static_cast<int>(i), normal, selected))
            cells.emplace_back(cell);
    }
    setAllButtons(std::move(cells));
    setLayout({4, 4, 4, 4, 4, 4});
}

} // namespace doodle
