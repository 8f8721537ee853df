/*
 * Describes a region of a texture in pixels and derives point sizes and texture coordinates from
 * it on demand. Creation goes through init, which refuses a null texture, so the accessors can use
 * the texture without checking it.
 */
#include "engine/render/SpriteFrame.hpp"

#include "engine/base/Log.hpp"

namespace engine {

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rectInPixels, bool rotated,
                                 const Vec2& offsetInPixels, const Size& originalSizeInPixels) {
    return createAndInit<SpriteFrame>(texture, rectInPixels, rotated, offsetInPixels, originalSizeInPixels);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture) {
    // The size is read from the texture below, before init could refuse a null one.
    if (!texture) return nullptr;
    const Rect all(0, 0, static_cast<float>(texture->pixelsWide()), static_cast<float>(texture->pixelsHigh()));
    return create(texture, all, false, Vec2(), all.size);
}

bool SpriteFrame::init(Texture2D* texture, const Rect& rectInPixels, bool rotated, const Vec2& offsetInPixels,
                       const Size& originalSizeInPixels) {
    if (!texture) {
        log("SPRITEFRAME", "a frame needs a texture");
        return false;
    }
    m_texture = texture;
    m_rectInPixels = rectInPixels;
    m_rotated = rotated;
    m_offsetInPixels = offsetInPixels;
    // One side of zero or less discards both: an original of 0 x 40 becomes the region's own size.
    const bool noOriginal = originalSizeInPixels.width <= 0 || originalSizeInPixels.height <= 0;
    m_originalSizeInPixels = noOriginal ? rectInPixels.size : originalSizeInPixels;
    return true;
}

Rect SpriteFrame::rect() const {
    // At scale 2 a region 40 pixels wide is 20 points wide.
    const float s = m_texture->scale();
    return Rect(m_rectInPixels.origin / s, m_rectInPixels.size / s);
}

Vec2 SpriteFrame::offset() const { return m_offsetInPixels / m_texture->scale(); }

Size SpriteFrame::originalSize() const { return m_originalSizeInPixels / m_texture->scale(); }

void SpriteFrame::textureCoords(float out[8]) const {
    textureCoordsFor(*m_texture, m_rectInPixels, m_rotated, out);
}

void SpriteFrame::textureCoordsFor(const Texture2D& texture, const Rect& r, bool rotated, float out[8]) {
    // Texture rows are stored top row first, so v grows downwards in the
    // picture: a frame's top edge has the smaller v.
    const float w = static_cast<float>(texture.pixelsWide());
    const float h = static_cast<float>(texture.pixelsHigh());
    // The rectangle keeps the upright size, so a turned frame swaps its sides. In a 100 x 100
    // sheet, a turned 30 x 50 frame at (10, 20) covers 50 x 30 pixels: left 0.1, right 0.6, top
    // 0.2, bottom 0.5. Its bottom-left corner is then read at (0.1, 0.2) and its top-left at (0.6,
    // 0.2).
    const float sheetW = rotated ? r.size.height : r.size.width;
    const float sheetH = rotated ? r.size.width : r.size.height;
    const float left = r.origin.x / w, right = (r.origin.x + sheetW) / w;
    const float top = r.origin.y / h, bottom = (r.origin.y + sheetH) / h;
    if (!rotated) {
        const float uv[8] = {left, bottom, right, bottom, left, top, right, top};
        for (int i = 0; i < 8; ++i) out[i] = uv[i];
        return;
    }
    // Stored turned clockwise: the frame's top-left sits at the sheet region's
    // top-right, its bottom-left at the top-left.
    const float uv[8] = {left, top, left, bottom, right, top, right, bottom};
    for (int i = 0; i < 8; ++i) out[i] = uv[i];
}

} // namespace engine
