#pragma once
// LayerColor: a layer filled with one colour (backdrops, dimming masks, hit boxes).

#include "engine/render/BlendFunc.hpp"
#include "engine/render/Color4B.hpp"
#include "engine/core/scene/Layer.hpp"

namespace engine {

/// A Layer that fills its content rectangle with its colour at its opacity
/// (both the node's own: setColor, setOpacity). Window-sized unless a size is given.
class LayerColor : public Layer {
public:
    /// Transparent black, window-sized.
    static LayerColor* create();
    /// `color` (straight alpha) over the whole window.
    static LayerColor* create(const Color4B& color);
    /// `color` over `width` x `height` points.
    static LayerColor* create(const Color4B& color, float width, float height);

    bool init() override;
    virtual bool initWithColor(const Color4B& color);
    virtual bool initWithColor(const Color4B& color, float width, float height);
    const char* className() const override { return "LayerColor"; }

    /// Changes the size in points (same as setContentSize).
    void changeWidthAndHeight(float width, float height) { setContentSize(Size(width, height)); }
    /// Blend function; BlendFunc::normal().
    void setBlendFunc(BlendFunc blend) { m_blend = blend; }
    BlendFunc getBlendFunc() const { return m_blend; }

    void draw(Renderer& renderer, const AffineTransform& worldTransform) override;

protected:
    LayerColor() = default;
    template <typename T, typename... Args>
    friend T* createAndInit(Args&&... args);

private:
    BlendFunc m_blend = BlendFunc::normal();
};

} // namespace engine
