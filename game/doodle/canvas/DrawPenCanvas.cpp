#include "game/doodle/canvas/DrawPenCanvas.hpp"

#include "engine/core/input/Touch.hpp"
#include "engine/core/input/TouchSet.hpp"
#include "engine/nodes/RenderTexture.hpp"
#include "engine/nodes/Sprite.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/Texture2D.hpp"
#include "game/doodle/brushes/NormalPen.hpp"
#include "game/doodle/resources/ResourcesLoader.hpp"

#include <cmath>
#include <cstdlib>

namespace doodle {

using engine::Vec2;

DrawPenCanvas* DrawPenCanvas::create(float width, float height) {
    auto* canvas = new DrawPenCanvas();
    if (canvas->init(width, height)) {
        canvas->autorelease();
        return canvas;
    }
    delete canvas;
    return nullptr;
}

DrawPenCanvas::~DrawPenCanvas() = default;

bool DrawPenCanvas::init(float width, float height) {
    if (!Sprite::init())
        return false;
    setContentSize(engine::Size(width, height));
    m_renderTexture = makeLayer(width, height);
    m_auxRenderTexture = makeLayer(width, height);
    if (!m_renderTexture || !m_auxRenderTexture)
        return false;
    NormalPen* pen = NormalPen::create();
    pen->setColor(engine::Color3B(166, 166, 166));
    pen->setScale(1.0f);
    setBrush(pen);
    m_lastPoint = Vec2();
    return true;
}

engine::RenderTexture* DrawPenCanvas::makeLayer(float width, float height) {
    engine::RenderTexture* layer = engine::RenderTexture::create(width, height);
    if (!layer)
        return nullptr;
    // The layers are only ever shown and copied texel on texel (the canvas and
    // the drawing it hands on share their size): nearest sampling keeps every
    // copy exact where float rounding would let a filtered one bleed.
    layer->getSprite()->getTexture()->setAliasTexParameters(true);
    layer->setPosition(Vec2(width * 0.5f, height * 0.5f));
    addChild(layer);
    return layer;
}

void DrawPenCanvas::setStartNode(engine::Node* node) {
    engine::Renderer* renderer = engine::Renderer::current();
    if (!node || !renderer)
        return;
    m_renderTexture->begin();
    node->setPosition(Vec2(getContentSize().width * 0.5f, getContentSize().height * 0.5f));
    node->visit(*renderer, engine::AffineTransform::identity());
    m_renderTexture->end();
}

void DrawPenCanvas::clear(float r, float g, float b, float a) {
    m_renderTexture->clear(r, g, b, a);
    m_auxRenderTexture->clear(r, g, b, a);
}

void DrawPenCanvas::drawDab(engine::Sprite* sprite, const Vec2& point) {
    engine::Renderer* renderer = engine::Renderer::current();
    if (!sprite || !renderer)
        return;
    sprite->setPosition(point);
    sprite->visit(*renderer, engine::AffineTransform::identity());
}

void DrawPenCanvas::drawLine(const Vec2& from, const Vec2& to, engine::Sprite* sprite, int spacing,
                             bool randomRotation) {
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    float d = std::sqrt(dx * dx + dy * dy);
    int count = 1;
    if (d < 1.0f)
        d = 1.0f;
    else
        count = static_cast<int>(d);
    // A spacing of 0 (chalk at the thinnest width) would never end the row.
    const int step = spacing < 1 ? 1 : spacing;
    for (int i = 0; i < count; i += step) {
        const float t = float(i) / d;
        if (randomRotation && sprite)
            sprite->setRotation(static_cast<float>(lrand48()));
        drawDab(sprite, Vec2(from.x + t * dx, from.y + t * dy));
    }
}

int DrawPenCanvas::chalkSpacing() const {
    if (!m_brushSprite1)
        return 1;
    const int spacing = static_cast<int>(m_brushSprite1->getContentSize().width * m_brushSprite1->getScale() / 2.5f);
    return spacing < 1 ? 1 : spacing;
}

void DrawPenCanvas::randomlyTint(engine::Sprite* sprite) {
    const engine::Color3B color = Singleton<ResourcesLoader>::instance().randomColor();
    if (sprite)
        sprite->setColor(color);
}

bool DrawPenCanvas::usesAuxLayer(int type) const {
    return type == kBrushTypeLightPen || type == kBrushTypeDoubleColorPen;
}

void DrawPenCanvas::beginAtMain(int type, const Vec2& p) {
    switch (type) {
    case kBrushTypeLightPen:
        drawDab(m_brushSprite1, p);
        drawDab(m_brushSprite2, p);
        break;
    case kBrushTypeChalkPen:
        if (m_brushSprite1)
            m_brushSprite1->setRotation(static_cast<float>(lrand48()));
        drawDab(m_brushSprite1, p);
        break;
    case kBrushTypeRandomColorPen:
        randomlyTint(m_brushSprite1);
        drawDab(m_brushSprite1, p);
        break;
    default:
        drawDab(m_brushSprite1, p);
        break;
    }
}

void DrawPenCanvas::touchBeganAtPoint(const Vec2& point) {
    m_lastPoint = point;
    const int type = m_brush->getBrushType();
    m_renderTexture->begin();
    beginAtMain(type, point);
    m_renderTexture->end();
    if (!usesAuxLayer(type))
        return;
    m_auxRenderTexture->begin();
    drawDab(type == kBrushTypeLightPen ? m_brushSprite3 : m_brushSprite2, point);
    m_auxRenderTexture->end();
}

void DrawPenCanvas::moveInMain(int type, const Vec2& from, const Vec2& to) {
    switch (type) {
    case kBrushTypeLightPen:
        drawLine(from, to, m_brushSprite1, 1, false);
        drawLine(from, to, m_brushSprite2, 1, false);
        break;
    case kBrushTypeChalkPen:
        drawLine(from, to, m_brushSprite1, chalkSpacing(), true);
        break;
    case kBrushTypeRandomColorPen:
        randomlyTint(m_brushSprite1);
        drawLine(from, to, m_brushSprite1, 1, false);
        break;
    default:
        drawLine(from, to, m_brushSprite1, 1, false);
        break;
    }
}

void DrawPenCanvas::touchMovedAtPoint(const Vec2& previous, const Vec2& current) {
    const int type = m_brush->getBrushType();
    if (type != kBrushTypeStamp) {
        m_renderTexture->begin();
        moveInMain(type, previous, current);
        m_renderTexture->end();
    }
    if (usesAuxLayer(type)) {
        m_auxRenderTexture->begin();
        drawLine(previous, current, type == kBrushTypeLightPen ? m_brushSprite3 : m_brushSprite2, 1, false);
        m_auxRenderTexture->end();
    }
    m_lastPoint = current;
}

void DrawPenCanvas::touchesBegan(engine::TouchSet* touches, engine::Event*) {
    if (engine::Touch* touch = touches ? touches->anyObject() : nullptr)
        touchBeganAtPoint(touch->getLocation());
}

void DrawPenCanvas::touchesMoved(engine::TouchSet* touches, engine::Event*) {
    engine::Touch* touch = touches ? touches->anyObject() : nullptr;
    if (!touch || m_brush->getBrushType() == kBrushTypeStamp)
        return;
    const Vec2 start = m_lastPoint == Vec2() ? touch->getPreviousLocation() : m_lastPoint;
    touchMovedAtPoint(start, touch->getLocation());
}

void DrawPenCanvas::touchesEnded(engine::TouchSet*, engine::Event*) {
    mergeAuxLayer();
    m_lastPoint = Vec2();
}

void DrawPenCanvas::mergeAuxLayer() {
    engine::Renderer* renderer = engine::Renderer::current();
    if (!renderer)
        return;
    m_renderTexture->begin();
    m_auxRenderTexture->visit(*renderer, engine::AffineTransform::identity());
    m_renderTexture->end();
    m_auxRenderTexture->clear(0.0f, 0.0f, 0.0f, 0.0f);
}

} // namespace doodle
