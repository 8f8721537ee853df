#include "engine/nodes/Scale9Sprite.hpp"

#include "engine/base/Log.hpp"
#include "engine/nodes/Sprite.hpp"
#include "engine/render/Quad.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/SpriteFrameCache.hpp"
#include "engine/render/TextureCache.hpp"

#include <algorithm>

namespace engine {

Scale9Sprite* Scale9Sprite::create(const std::string& fileName, const Rect& capInsets) {
    Texture2D* texture = TextureCache::instance().addImage(fileName);
    if (!texture) {
        log("SCALE9", "cannot load picture '%s'", fileName.c_str());
        return nullptr;
    }
    return createWithSpriteFrame(SpriteFrame::createWithTexture(texture), capInsets);
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& frameName, const Rect& capInsets) {
    return createWithSpriteFrame(SpriteFrameCache::instance().spriteFrameByName(frameName), capInsets);
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    Scale9Sprite* sprite = new Scale9Sprite();
    if (sprite->initWithSpriteFrame(frame, capInsets)) return static_cast<Scale9Sprite*>(sprite->autorelease());
    delete sprite;
    return nullptr;
}

bool Scale9Sprite::initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    if (!frame) {
        log("SCALE9", "cannot create a nine-slice sprite from a missing frame");
        return false;
    }
    if (!Node::init()) return false;
    m_frame = frame;
    m_capInsets = capInsets;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(frame->rect().size);
    return true;
}

Size Scale9Sprite::getOriginalSize() const { return m_frame ? m_frame->rect().size : Size(); }

void Scale9Sprite::setCapInsets(const Rect& capInsets) { m_capInsets = capInsets; }

// Texture coordinates of a part of the frame given in frame points from its
// top-left corner; handles frames stored turned in their sheet.
void Scale9Sprite::frameSubRectUV(float x, float yFromTop, float w, float h, float uv[8]) const {
    const float s = m_frame->texture()->scale();
    const Rect& r = m_frame->rectInPixels();
    Rect sheet;
    if (!m_frame->isRotated()) {
        sheet = Rect(r.origin.x + x * s, r.origin.y + yFromTop * s, w * s, h * s);
    } else {
        // Turned clockwise: frame x runs down the sheet, frame y runs right to left.
        sheet = Rect(r.origin.x + r.size.height - (yFromTop + h) * s, r.origin.y + x * s, w * s, h * s);
    }
    SpriteFrame::textureCoordsFor(*m_frame->texture(), sheet, m_frame->isRotated(), uv);
}

namespace {

// Splits `total` drawn points into two caps (source sizes a and b) and a middle.
void slices(float a, float b, float total, float out[3]) {
    float caps = a + b;
    float shrink = (caps > total && caps > 0) ? total / caps : 1.0f;
    out[0] = a * shrink;
    out[2] = b * shrink;
    out[1] = std::max(0.0f, total - out[0] - out[2]);
}

} // namespace

void Scale9Sprite::draw(Renderer& renderer, const AffineTransform& worldTransform) {
    if (!m_frame) return;
    const Size original = getOriginalSize();
    Rect centre = m_capInsets;
    if (centre.size.width <= 0 || centre.size.height <= 0) {
        centre = Rect(original.width / 3, original.height / 3, original.width / 3, original.height / 3);
    }
    const float srcCols[3] = {centre.minX(), centre.size.width, original.width - centre.maxX()};
    const float srcRows[3] = {centre.minY(), centre.size.height, original.height - centre.maxY()}; // top first
    float cols[3], rows[3];
    slices(srcCols[0], srcCols[2], getContentSize().width, cols);
    slices(srcRows[0], srcRows[2], getContentSize().height, rows);
    const Color4B color = Sprite::premultipliedColor(getColor(), getOpacity());
    Quad quads[9];
    int n = 0;
    float srcY = 0, dstTop = getContentSize().height;
    for (int row = 0; row < 3; ++row) {
        float srcX = 0, dstX = 0;
        for (int col = 0; col < 3; ++col) {
            if (cols[col] > 0 && rows[row] > 0 && srcCols[col] > 0 && srcRows[row] > 0) {
                float uv[8];
                frameSubRectUV(srcX, srcY, srcCols[col], srcRows[row], uv);
                Quad& q = quads[n++];
                q = Quad::make(worldTransform, Rect(dstX, dstTop - rows[row], cols[col], rows[row]), color);
                q.bl.u = uv[0]; q.bl.v = uv[1]; q.br.u = uv[2]; q.br.v = uv[3];
                q.tl.u = uv[4]; q.tl.v = uv[5]; q.tr.u = uv[6]; q.tr.v = uv[7];
            }
            srcX += srcCols[col];
            dstX += cols[col];
        }
        srcY += srcRows[row];
        dstTop -= rows[row];
    }
    renderer.drawQuads(m_frame->texture(), quads, static_cast<std::size_t>(n), m_blend);
}

} // namespace engine
