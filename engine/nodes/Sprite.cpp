#include "engine/nodes/Sprite.hpp"

#include "engine/base/Log.hpp"
#include "engine/render/Quad.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/SpriteFrameCache.hpp"
#include "engine/render/TextureCache.hpp"

#include <utility>

namespace engine {

Sprite* Sprite::create() { return createAndInit<Sprite>(); }

Sprite* Sprite::create(const std::string& fileName) {
    Sprite* sprite = new Sprite();
    if (sprite->initWithFile(fileName)) return static_cast<Sprite*>(sprite->autorelease());
    delete sprite;
    return nullptr;
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::instance().spriteFrameByName(frameName);
    return frame ? createWithSpriteFrame(frame) : nullptr;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    Sprite* sprite = new Sprite();
    if (sprite->initWithSpriteFrame(frame)) return static_cast<Sprite*>(sprite->autorelease());
    delete sprite;
    return nullptr;
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    return texture ? createWithTexture(texture, Rect(Vec2(), texture->contentSize())) : nullptr;
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect) {
    Sprite* sprite = new Sprite();
    if (sprite->initWithTexture(texture, rect)) return static_cast<Sprite*>(sprite->autorelease());
    delete sprite;
    return nullptr;
}

bool Sprite::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

bool Sprite::initWithFile(const std::string& fileName) {
    Texture2D* texture = TextureCache::instance().addImage(fileName);
    if (!texture) {
        log("SPRITE", "cannot load picture '%s'", fileName.c_str());
        return false;
    }
    if (!initWithTexture(texture, Rect(Vec2(), texture->contentSize()))) return false;
    m_fileName = fileName;
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) {
        log("SPRITE", "cannot create a sprite from a missing frame");
        return false;
    }
    if (!init()) return false;
    setDisplayFrame(frame);
    return true;
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect) {
    if (!texture) {
        log("SPRITE", "cannot create a sprite from a missing texture");
        return false;
    }
    if (!init()) return false;
    m_texture = texture;
    setTextureRect(rect);
    return true;
}

void Sprite::setTexture(Texture2D* texture) {
    m_frame.reset();
    m_fileName.clear();
    m_texture = texture;
    setTextureRect(texture ? Rect(Vec2(), texture->contentSize()) : Rect());
}

void Sprite::setTextureRect(const Rect& rect) { setTextureRect(rect, false, rect.size); }

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    m_rect = rect;
    m_rectRotated = rotated;
    m_offset = Vec2();
    setContentSize(untrimmedSize);
}

void Sprite::setDisplayFrame(SpriteFrame* frame) {
    if (!frame) return;
    RefPtr<SpriteFrame> keep = frame; // the old frame may be the only owner of the new one's texture
    m_texture = frame->texture();
    m_fileName.clear();
    setTextureRect(frame->rect(), frame->isRotated(), frame->originalSize());
    m_offset = frame->offset();
    m_frame = std::move(keep);
}

bool Sprite::isFrameDisplayed(SpriteFrame* frame) const {
    if (!frame) return false;
    if (frame == m_frame.get()) return true;
    return frame->texture() == m_texture.get() && frame->rect() == m_rect && frame->offset() == m_offset;
}

AnimationFrame Sprite::currentAnimationFrame() const {
    if (m_frame) return AnimationFrame(m_frame.get());
    if (!m_texture) return {};
    const float s = m_texture->scale();
    SpriteFrame* frame = SpriteFrame::create(m_texture.get(), Rect(m_rect.origin * s, m_rect.size * s),
                                             m_rectRotated, m_offset * s, getContentSize() * s);
    return AnimationFrame(frame);
}

std::string Sprite::getPictureName() const {
    if (m_frame && !m_frame->name().empty()) return m_frame->name();
    if (!m_fileName.empty()) return m_fileName;
    if (!m_texture) return std::string();
    return m_texture->pictureName().empty() ? m_texture->filePath() : m_texture->pictureName();
}

Color4B Sprite::premultipliedColor(const Color3B& color, std::uint8_t opacity) {
    auto scaled = [opacity](std::uint8_t c) { return static_cast<std::uint8_t>((c * opacity + 127) / 255); };
    return Color4B(scaled(color.r), scaled(color.g), scaled(color.b), opacity);
}

void Sprite::fillTextureCoords(float uv[8]) const {
    const float s = m_texture->scale();
    SpriteFrame::textureCoordsFor(*m_texture, Rect(m_rect.origin * s, m_rect.size * s), m_rectRotated, uv);
    if (m_flipX) {
        std::swap(uv[0], uv[2]); std::swap(uv[1], uv[3]); // bl <-> br
        std::swap(uv[4], uv[6]); std::swap(uv[5], uv[7]); // tl <-> tr
    }
    if (m_flipY) {
        std::swap(uv[0], uv[4]); std::swap(uv[1], uv[5]); // bl <-> tl
        std::swap(uv[2], uv[6]); std::swap(uv[3], uv[7]); // br <-> tr
    }
}

void Sprite::draw(Renderer& renderer, const AffineTransform& worldTransform) {
    if (!m_texture || m_rect.size.width <= 0 || m_rect.size.height <= 0) return;
    const Size& box = getContentSize();
    const float x = (box.width - m_rect.size.width) * 0.5f + m_offset.x;
    const float y = (box.height - m_rect.size.height) * 0.5f + m_offset.y;
    float uv[8];
    fillTextureCoords(uv);
    Quad q = Quad::make(worldTransform, Rect(x, y, m_rect.size.width, m_rect.size.height),
                        premultipliedColor(getColor(), getOpacity()));
    q.bl.u = uv[0]; q.bl.v = uv[1];
    q.br.u = uv[2]; q.br.v = uv[3];
    q.tl.u = uv[4]; q.tl.v = uv[5];
    q.tr.u = uv[6]; q.tr.v = uv[7];
    renderer.drawQuad(m_texture.get(), q, m_blend);
}

} // namespace engine
