#include "game/doodle/widgets/ButtonFace.hpp"

#include "engine/nodes/Sprite.hpp"

namespace doodle {

engine::Scale9Sprite* makeButtonFace(const std::string& background, std::initializer_list<FacePicture> pictures,
                                     float lowered) {
    engine::Scale9Sprite* face = engine::Scale9Sprite::createWithSpriteFrameName(background);
    if (!face)
        return nullptr;
    const engine::Size size = face->getContentSize();
    for (const FacePicture& picture : pictures) {
        engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(picture.frame);
        if (!sprite)
            continue;
        sprite->setScale(picture.scale);
        if (picture.tint)
            sprite->setColor(*picture.tint);
        sprite->setPosition(engine::Vec2(size.width * 0.5f, size.height * 0.5f - lowered));
        face->addChild(sprite);
    }
    return face;
}

} // namespace doodle
