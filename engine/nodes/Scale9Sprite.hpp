#pragma once
// Scale9Sprite: a picture stretched by nine-slice, corners kept, for buttons and panels.

#include "engine/base/RefPtr.hpp"
#include "engine/render/BlendFunc.hpp"
#include "engine/render/SpriteFrame.hpp"
#include "engine/core/scene/Node.hpp"

#include <string>

namespace engine {

/// Cuts the picture into 3 x 3 parts by its cap insets: the corners keep
/// their size, the edges stretch along one axis, the centre along both.
/// Cap insets are the centre rectangle in the picture's points, measured
/// from its top-left corner; an empty rectangle means the middle third.
/// When the preferred size is smaller than the two caps, the caps shrink in
/// proportion. Anchor (0.5, 0.5); tinted and faded like a sprite.
class Scale9Sprite : public Node {
public:
    static Scale9Sprite* create(const std::string& fileName, const Rect& capInsets = Rect());
    static Scale9Sprite* createWithSpriteFrameName(const std::string& frameName, const Rect& capInsets = Rect());
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect());
    virtual bool initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets);
    const char* className() const override { return "Scale9Sprite"; }

    /// Size drawn, points (the content size); the picture's size at first.
    void setPreferredSize(const Size& size) { setContentSize(size); }
    Size getPreferredSize() const { return getContentSize(); }
    /// The picture's own size, points.
    Size getOriginalSize() const;
    void setCapInsets(const Rect& capInsets);
    const Rect& getCapInsets() const { return m_capInsets; }
    SpriteFrame* getSpriteFrame() const { return m_frame.get(); }
    void setBlendFunc(BlendFunc blend) { m_blend = blend; }
    BlendFunc getBlendFunc() const { return m_blend; }

    void draw(Renderer& renderer, const AffineTransform& worldTransform) override;

protected:
    Scale9Sprite() = default;

private:
    void frameSubRectUV(float x, float yFromTop, float w, float h, float uv[8]) const;

    RefPtr<SpriteFrame> m_frame;
    Rect m_capInsets; ///< as given (possibly empty)
    BlendFunc m_blend = BlendFunc::normal();
};

} // namespace engine
