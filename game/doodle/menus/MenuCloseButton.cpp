#include "game/doodle/menus/MenuCloseButton.hpp"

#include "engine/nodes/Scale9Sprite.hpp"

namespace doodle {

PopupButton* makeMenuCloseButton() {
    engine::Scale9Sprite* face = engine::Scale9Sprite::createWithSpriteFrameName("draw_gbbtn.png");
    PopupButton* button = face ? PopupButton::create(face) : nullptr;
    if (!button)
        return nullptr;
    button->setPreferredSize(face->getContentSize());
    button->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    return button;
}

} // namespace doodle
