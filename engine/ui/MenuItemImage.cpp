#include "engine/ui/MenuItemImage.hpp"

#include "engine/nodes/Sprite.hpp"

namespace engine {

namespace {
Sprite* optionalSprite(const std::string& name) { return name.empty() ? nullptr : Sprite::create(name); }
} // namespace

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     const std::string& disabled, Ref* target, MenuCallback selector) {
    return createWith<MenuItemImage>(&MenuItemImage::initWithNormalSprite, Sprite::create(normal),
                                     optionalSprite(selected), optionalSprite(disabled), target, selector);
}

} // namespace engine
