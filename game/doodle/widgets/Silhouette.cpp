#include "game/doodle/widgets/Silhouette.hpp"

#include "engine/render/Renderer.hpp"

namespace doodle {

namespace {

/// The settings a silhouette pass changes, put back afterwards.
struct SavedLook {
    explicit SavedLook(engine::Sprite* s)
        : sprite(s), ignoreAnchor(s->isIgnoreAnchorPointForPosition()), anchor(s->getAnchorPoint()),
          position(s->getPosition()), visible(s->isVisible()), blend(s->getBlendFunc()) {}
    void restore() const {
        sprite->setIgnoreAnchorPointForPosition(ignoreAnchor);
        sprite->setAnchorPoint(anchor);
        sprite->setPosition(position);
        sprite->setVisible(visible);
        sprite->setBlendFunc(blend);
    }
    engine::Sprite* sprite;
    bool ignoreAnchor;
    engine::Vec2 anchor;
    engine::Vec2 position;
    bool visible;
    engine::BlendFunc blend;
};

} // namespace

engine::RenderTexture* makeSilhouette(engine::Sprite* sprite, const engine::Color4F& color) {
    engine::Renderer* renderer = engine::Renderer::current();
    if (!sprite || !renderer)
        return nullptr;
    const int width = static_cast<int>(sprite->getContentSize().width);
    const int height = static_cast<int>(sprite->getContentSize().height);
    engine::RenderTexture* picture = engine::RenderTexture::create(float(width), float(height));
    if (!picture)
        return nullptr;
    const SavedLook saved(sprite);
    picture->beginWithClear(color.r, color.g, color.b, color.a);
    sprite->setIgnoreAnchorPointForPosition(false);
    sprite->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    sprite->setPosition(engine::Vec2(width * 0.5f, height * 0.5f));
    sprite->setVisible(true);
    sprite->setBlendFunc(engine::BlendFunc::silhouette());
    sprite->visit(*renderer, engine::AffineTransform::identity());
    picture->end();
    saved.restore();
    picture->setPosition(sprite->getPosition());
    picture->setVisible(sprite->isVisible());
    return picture;
}

} // namespace doodle
