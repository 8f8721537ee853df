#include "game/toolkit/WallToWallSprite.hpp"

#include "engine/core/scene/Director.hpp"

#include <algorithm>
#include <cmath>

WallToWallSprite* WallToWallSprite::create(const std::string& fileName) {
    auto* sprite = new WallToWallSprite();
    if (!sprite->initWithFile(fileName)) {
        delete sprite;
        return nullptr;
    }
    sprite->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    sprite->autorelease();
    return sprite;
}

void WallToWallSprite::visit(engine::Renderer& renderer, const engine::AffineTransform& parentWorld) {
    spanWindow();
    engine::Sprite::visit(renderer, parentWorld);
}

// The visible area's left and right edges, in the parent's points, at the
// sprite's own height (the parent may be scaled or moved, as the figure's
// layer is in every scene it visits).
void WallToWallSprite::spanWindow() {
    const engine::Node* parent = getParent();
    const float width = getContentSize().width;
    if (!parent || !(width > 0.0f))
        return;
    const engine::Director* director = engine::Director::getInstance();
    const engine::Vec2 origin = director->getVisibleOrigin();
    const float right = origin.x + director->getVisibleSize().width;
    const float y = parent->convertToWorldSpace(getPosition()).y;
    const float a = parent->convertToNodeSpace(engine::Vec2(origin.x, y)).x;
    const float b = parent->convertToNodeSpace(engine::Vec2(right, y)).x;
    const float left = std::min(a, b), span = std::fabs(b - a);
    if (std::fabs(getPositionX() - left) > 1e-4f)
        setPositionX(left);
    if (std::fabs(getScaleX() * width - span) > 1e-4f)
        setScaleX(span / width);
}
