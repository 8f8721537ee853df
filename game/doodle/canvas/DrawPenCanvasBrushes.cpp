// The dab sprites each brush type paints with (the canvas's brush set-up).
#include "game/doodle/brushes/ChalkPen.hpp"
#include "game/doodle/brushes/DoubleColorPen.hpp"
#include "game/doodle/brushes/LightPen.hpp"
#include "game/doodle/brushes/NormalPen.hpp"
#include "game/doodle/brushes/Stamp.hpp"
#include "game/doodle/canvas/DrawPenCanvas.hpp"

#include "engine/base/Log.hpp"

namespace doodle {
namespace {

using engine::BlendFunc;
using engine::Color3B;
using engine::Sprite;

const char* const kPenDab = "DrawResources/brush/pen_brush_1.png";
const char* const kChalkDab = "DrawResources/brush/pen_brush_2.png";
const char* const kShadowDab = "DrawResources/brush/pen_brush_3.png";
const char* const kGlowDab = "DrawResources/brush/pen_brush_4.png";

/// A dab sprite of `picture` at `scale`, unrotated, with the normal blend.
Sprite* dab(const char* picture, float scale) {
    Sprite* sprite = Sprite::create(picture);
    if (!sprite)
        return nullptr;
    sprite->setScale(scale);
    sprite->setRotation(0.0f);
    sprite->setBlendFunc(BlendFunc::normal());
    return sprite;
}

Sprite* tinted(Sprite* sprite, const Color3B& color) {
    if (sprite)
        sprite->setColor(color);
    return sprite;
}

} // namespace

void DrawPenCanvas::setBrush(Brush* brush) {
    if (!brush || brush == m_brush.get())
        return;
    m_brush = brush;
    buildBrushSprites(brush);
}

void DrawPenCanvas::buildBrushSprites(Brush* brush) {
    const float scale = brush->getScale();
    switch (brush->getBrushType()) {
    case kBrushTypeNormalPen:
        setBrushSprite1(tinted(dab(kPenDab, scale), static_cast<NormalPen*>(brush)->getColor()));
        break;
    case kBrushTypeLightPen: {
        auto* pen = static_cast<LightPen*>(brush);
        setBrushSprite1(tinted(dab(kGlowDab, scale), pen->getMainColor()));
        Sprite* shadow = tinted(dab(kShadowDab, scale), pen->getShadowColor());
        if (shadow)
            shadow->setOpacity(8);
        setBrushSprite2(shadow);
        setBrushSprite3(tinted(dab(kPenDab, scale), pen->getCenterColor()));
        break;
    }
    case kBrushTypeDoubleColorPen: {
        auto* pen = static_cast<DoubleColorPen*>(brush);
        setBrushSprite1(tinted(dab(kPenDab, 2.0f * scale), pen->getOutsideColor()));
        setBrushSprite2(tinted(dab(kPenDab, scale), pen->getInsideColor()));
        break;
    }
    case kBrushTypeChalkPen: {
        // The chalk keeps the rotation of its last dab: every dab turns it anyway.
        Sprite* chalk = Sprite::create(kChalkDab);
        if (chalk)
            chalk->setScale(scale);
        setBrushSprite1(tinted(chalk, static_cast<ChalkPen*>(brush)->getColor()));
        break;
    }
    case kBrushTypeRandomColorPen:
        setBrushSprite1(dab(kPenDab, scale));
        break;
    case kBrushTypeStamp: {
        const std::string frame = static_cast<Stamp*>(brush)->getFileName();
        Sprite* stamp = Sprite::createWithSpriteFrameName(frame);
        if (stamp)
            stamp->setScale(scale);
        setBrushSprite1(stamp);
        break;
    }
    case kBrushTypeEraser: {
        Sprite* eraser = dab(kPenDab, scale);
        if (eraser)
            eraser->setBlendFunc(BlendFunc::erase());
        setBrushSprite1(eraser);
        break;
    }
    default:
        engine::log("DOODLE", "unknown brush type %d", brush->getBrushType());
        break;
    }
}

} // namespace doodle
