#include "engine/nodes/LayerColor.hpp"

#include "engine/nodes/Sprite.hpp"
#include "engine/render/Quad.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/core/scene/Director.hpp"

namespace engine {

LayerColor* LayerColor::create() { return create(Color4B(0, 0, 0, 0)); }

LayerColor* LayerColor::create(const Color4B& color) {
    const Size win = Director::getInstance()->getWinSize();
    return create(color, win.width, win.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    LayerColor* layer = new LayerColor();
    if (layer->initWithColor(color, width, height)) return static_cast<LayerColor*>(layer->autorelease());
    delete layer;
    return nullptr;
}

bool LayerColor::init() { return initWithColor(Color4B(0, 0, 0, 0)); }

bool LayerColor::initWithColor(const Color4B& color) {
    const Size win = Director::getInstance()->getWinSize();
    return initWithColor(color, win.width, win.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    if (!Layer::init()) return false;
    setColor(Color3B(color.r, color.g, color.b));
    setOpacity(color.a);
    setContentSize(Size(width, height));
    return true;
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& worldTransform) {
    const Size& size = getContentSize();
    if (size.width <= 0 || size.height <= 0) return;
    // Fully transparent "over" changes no pixel (invisible hit boxes): skip the draw call.
    if (getOpacity() == 0 && m_blend == BlendFunc::normal()) return;
    const Color4B color = Sprite::premultipliedColor(getColor(), getOpacity());
    renderer.drawQuad(nullptr, Quad::make(worldTransform, Rect(Vec2(), size), color), m_blend);
}

} // namespace engine
