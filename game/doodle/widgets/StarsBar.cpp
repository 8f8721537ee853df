#include "game/doodle/widgets/StarsBar.hpp"

#include "engine/nodes/Sprite.hpp"
#include "game/doodle/support/LayoutScale.hpp"

namespace doodle {

bool StarsBar::init() {
    if (!Node::init())
        return false;
    const float s = LayoutScale::s_scale;
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    setContentSize(engine::Size(320 * s, 80 * s));
    const struct {
        const char* frame;
        float x, y;
    } stars[] = {{"ui_xx1.png", 70, 35}, {"ui_xx2.png", 143, 52}, {"ui_xx3.png", 240, 27}};
    for (const auto& star : stars) {
        if (engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(star.frame)) {
            sprite->setPosition(engine::Vec2(star.x * s, star.y * s));
            addChild(sprite);
        }
    }
    return true;
}

} // namespace doodle
