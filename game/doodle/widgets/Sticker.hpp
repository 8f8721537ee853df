#pragma once
// Sticker: a container that shows a sprite (in practice a text label) with a solid outline and a drop shadow.

#include "engine/base/Color4F.hpp"
#include "engine/base/RefPtr.hpp"
#include "engine/nodes/RenderTexture.hpp"
#include "engine/nodes/Sprite.hpp"

namespace doodle {

/// An untextured sprite whose children are the shadow (z 1), the outline
/// (z 2) and the content (z 3). The outline is 18 copies of the content's
/// silhouette around a circle of the border width; the shadow is a
/// silhouette of the outline (or of the content) moved by the shadow
/// offset. Changing a property to a new value rebuilds both pictures.
class Sticker : public engine::Sprite {
  public:
    /// A sticker of `sprite` (may be null), or null.
    static Sticker* create(engine::Sprite* sprite, float borderWidth, const engine::Color4F& borderColor,
                             const engine::Size& shadowOffset, const engine::Color4F& shadowColor);
    ~Sticker() override;
    const char* className() const override { return "Sticker"; }

    /// Stores everything and builds the pictures.
    virtual bool initWithSprite(engine::Sprite* sprite, float borderWidth, const engine::Color4F& borderColor,
                                const engine::Size& shadowOffset, const engine::Color4F& shadowColor);
    /// The content (held by a reference).
    virtual engine::Sprite* getSprite() const { return m_sprite.get(); }
    /// Swaps the content when different, then rebuilds in every case.
    virtual void setSprite(engine::Sprite* sprite);
    /// Outline thickness, points; 0 means no outline.
    virtual float getBorderWidth() const { return m_borderWidth; }
    virtual void setBorderWidth(float width);
    virtual engine::Color4F getBorderColor() const { return m_borderColor; }
    virtual void setBorderColor(const engine::Color4F& color);
    /// Shadow displacement from the content, points; (0, 0) means no shadow.
    virtual engine::Size getShadowOffset() const { return m_shadowOffset; }
    virtual void setShadowOffset(const engine::Size& offset);
    virtual engine::Color4F getShadowColor() const { return m_shadowColor; }
    virtual void setShadowColor(const engine::Color4F& color);
    /// Tints the container, the content and the pictures of outline and shadow.
    void setColor(const engine::Color3B& color) override;

    /// Rebuilds the outline and the shadow and lays the three parts out.
    void reload();
    engine::RenderTexture* getBorderRenderTexture() const { return m_borderRenderTexture.get(); }
    void setBorderRenderTexture(engine::RenderTexture* texture) { m_borderRenderTexture = texture; }
    engine::RenderTexture* getShadowRenderTexture() const { return m_shadowRenderTexture.get(); }
    void setShadowRenderTexture(engine::RenderTexture* texture) { m_shadowRenderTexture = texture; }
    /// How many times the pictures were built (tests of the rebuild rules).
    int reloadCount() const { return m_reloads; }

  protected:
    Sticker() = default;

  private:
    void detachParts();
    engine::RenderTexture* buildBorder();
    engine::RenderTexture* buildShadow();
    engine::Size stickerSize() const;
    void placeParts();

    engine::RefPtr<engine::Sprite> m_sprite;
    engine::RefPtr<engine::RenderTexture> m_borderRenderTexture;
    engine::RefPtr<engine::RenderTexture> m_shadowRenderTexture;
    float m_borderWidth = 0.0f;
    engine::Color4F m_borderColor;
    engine::Size m_shadowOffset;
    engine::Color4F m_shadowColor;
    int m_reloads = 0;
};

} // namespace doodle
