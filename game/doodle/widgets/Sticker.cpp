/*
 * Turns one content sprite into layered pictures that are rendered once and then reused until a
 * property changes. The setters store a value and hand over to reload, which takes the old parts
 * off, builds the outline, builds the shadow from that outline, sizes the container and puts the
 * parts back. That order matters, because each step reads what the one before it stored. The parts
 * are held by reference as well as being children, so they survive being detached.
 */
#include "game/doodle/widgets/Sticker.hpp"

#include "engine/render/Renderer.hpp"
#include "game/doodle/widgets/Silhouette.hpp"

#include <cmath>
#include <cstdlib>
#include <numbers>

namespace doodle {

using engine::Vec2;

namespace {
constexpr int kOutlineCopies = 18; // one every 20 degrees
}

Sticker* Sticker::create(engine::Sprite* sprite, float borderWidth, const engine::Color4F& borderColor,
                             const engine::Size& shadowOffset, const engine::Color4F& shadowColor) {
    auto* sticker = new Sticker();
    // Autorelease comes only after a successful init, so the failure path can delete the object
    // directly.
    if (sticker->initWithSprite(sprite, borderWidth, borderColor, shadowOffset, shadowColor)) {
        sticker->autorelease();
        return sticker;
    }
    delete sticker;
    return nullptr;
}

Sticker::~Sticker() = default;

bool Sticker::initWithSprite(engine::Sprite* sprite, float borderWidth, const engine::Color4F& borderColor,
                               const engine::Size& shadowOffset, const engine::Color4F& shadowColor) {
    if (!Sprite::init())
        return false;
    m_sprite = sprite;
    m_borderRenderTexture = nullptr;
    m_shadowRenderTexture = nullptr;
    m_borderWidth = borderWidth;
    m_borderColor = borderColor;
    m_shadowOffset = shadowOffset;
    m_shadowColor = shadowColor;
    // This first build counts too, so reloadCount is 1 on a fresh sticker.
    reload();
    return true;
}

void Sticker::setSprite(engine::Sprite* sprite) {
    if (sprite != m_sprite.get()) {
        // Must run while m_sprite is still the old content; after the assignment reload would
        // detach only the new one and the old would stay as a child.
        detachParts();
        m_sprite = sprite;
    }
    reload();
}

void Sticker::setBorderWidth(float width) {
    if (width == m_borderWidth)
        return;
    m_borderWidth = width;
    reload();
}

void Sticker::setBorderColor(const engine::Color4F& color) {
    if (color == m_borderColor)
        return;
    m_borderColor = color;
    reload();
}

void Sticker::setShadowOffset(const engine::Size& offset) {
    if (offset == m_shadowOffset)
        return;
    m_shadowOffset = offset;
    reload();
}

void Sticker::setShadowColor(const engine::Color4F& color) {
    if (color == m_shadowColor)
        return;
    m_shadowColor = color;
    reload();
}

// Tints the existing pictures in place without a rebuild; parts that are null are passed over.
void Sticker::setColor(const engine::Color3B& color) {
    Sprite::setColor(color);
    if (m_sprite)
        m_sprite->setColor(color);
    if (m_borderRenderTexture)
        m_borderRenderTexture->getSprite()->setColor(color);
    if (m_shadowRenderTexture)
        m_shadowRenderTexture->getSprite()->setColor(color);
}

void Sticker::detachParts() {
    for (engine::Node* part : {static_cast<engine::Node*>(m_sprite.get()),
                               static_cast<engine::Node*>(m_borderRenderTexture.get()),
                               static_cast<engine::Node*>(m_shadowRenderTexture.get())}) {
        // Without cleanup, actions running on the content carry on after it is added back. The
        // parent may also be a foreign node when new content was just set.
        if (part && part->getParent())
            part->removeFromParentAndCleanup(false);
    }
}

void Sticker::reload() {
    ++m_reloads;
    detachParts();
    setBorderRenderTexture(buildBorder());
    // Needs the new outline already stored, since buildShadow takes its shape from
    // m_borderRenderTexture.
    setShadowRenderTexture(buildShadow());
    setContentSize(stickerSize());
    placeParts();
}

// Returns null when the width is 0, there is no content or no renderer is current; the shadow then
// falls back to the content's own shape.
engine::RenderTexture* Sticker::buildBorder() {
    engine::Renderer* renderer = engine::Renderer::current();
    if (m_borderWidth == 0.0f || !m_sprite || !renderer)
        return nullptr;
    engine::RenderTexture* shape = makeSilhouette(m_sprite.get(), m_borderColor);
    if (!shape)
        return nullptr;
    const engine::Size s = shape->getContentSize();
    // Leaves room for the border on both sides, and the cast drops any fraction. Content of 100 x
    // 40 with a border of 3 gives 106 x 46, centred on (53, 23).
    const int width = static_cast<int>(2 * m_borderWidth + s.width);
    const int height = static_cast<int>(2 * m_borderWidth + s.height);
    engine::RenderTexture* border = engine::RenderTexture::create(float(width), float(height));
    if (!border)
        return nullptr;
    const Vec2 centre(m_borderWidth + s.width * 0.5f, m_borderWidth + s.height * 0.5f);
    border->begin();
    for (int k = 0; k < kOutlineCopies; ++k) {
        const float angle = float(k) * 20.0f * std::numbers::pi_v<float> / 180.0f;
        // With that centre and a border of 3, copy 0 lands at (56, 23), and the last copy sits at
        // 340 degrees, so none is drawn twice.
        shape->setPosition(Vec2(centre.x + m_borderWidth * std::cos(angle), centre.y + m_borderWidth * std::sin(angle)));
        shape->visit(*renderer, engine::AffineTransform::identity());
    }
    border->end();
    border->setPosition(m_sprite->getPosition());
    border->setVisible(m_sprite->isVisible());
    return border;
}

engine::RenderTexture* Sticker::buildShadow() {
    // Only a zero on both axes drops the shadow; an offset such as (0, -4) still gets one.
    if ((m_shadowOffset.width == 0.0f && m_shadowOffset.height == 0.0f) || !m_sprite)
        return nullptr;
    if (m_borderRenderTexture) {
        // The outline's picture: its sprite shown at the outline's size.
        engine::Sprite* picture = m_borderRenderTexture->getSprite();
        return makeSilhouette(picture, m_shadowColor);
    }
    return makeSilhouette(m_sprite.get(), m_shadowColor);
}

// The outermost picture sets the size. The absolute offset is added because a shadow to the left
// or below needs as much room as one to the right or above.
engine::Size Sticker::stickerSize() const {
    if (m_shadowRenderTexture) {
        const engine::Size s = m_shadowRenderTexture->getContentSize();
        return engine::Size(s.width + float(std::abs(static_cast<int>(m_shadowOffset.width))),
                            s.height + float(std::abs(static_cast<int>(m_shadowOffset.height))));
    }
    if (m_borderRenderTexture)
        return m_borderRenderTexture->getContentSize();
    if (m_sprite)
        return m_sprite->getContentSize();
    return engine::Size();
}

void Sticker::placeParts() {
    const engine::Size size = getContentSize();
    const float ox = m_shadowOffset.width, oy = m_shadowOffset.height;
    // Content and shadow move half the offset in opposite directions from the middle, so they end
    // up one full offset apart. A 100 x 40 shadow with offset (4, -6) gives a 104 x 46 sticker,
    // the content at (50, 26) and the shadow at (54, 20).
    const Vec2 content((size.width - ox) * 0.5f, (size.height - oy) * 0.5f);
    if (m_shadowRenderTexture) {
        m_shadowRenderTexture->setPosition(Vec2((size.width + ox) * 0.5f, (size.height + oy) * 0.5f));
        addChild(m_shadowRenderTexture.get(), 1);
    }
    if (m_borderRenderTexture) {
        m_borderRenderTexture->setPosition(content);
        addChild(m_borderRenderTexture.get(), 2);
    }
    if (m_sprite) {
        m_sprite->setPosition(content);
        addChild(m_sprite.get(), 3);
    }
}

} // namespace doodle
