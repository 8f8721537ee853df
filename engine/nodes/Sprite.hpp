#pragma once
// Sprite: a node that shows a picture (a whole texture or a sprite frame).

#include "engine/base/RefPtr.hpp"
#include "engine/render/BlendFunc.hpp"
#include "engine/render/Color4B.hpp"
#include "engine/render/SpriteFrame.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/core/scene/Node.hpp"

#include <string>

namespace engine {

/// Draws a rectangle of a texture at its content size (points), tinted by
/// the node's colour and faded by its opacity, with its own blend function
/// (default "normal", premultiplied over). The anchor defaults to the centre.
/// Mirroring works through negative scale or setFlipX/Y. A sprite without a
/// texture draws nothing but still has a size and children.
class Sprite : public Node {
public:
    /// Untextured sprite of size (0, 0).
    static Sprite* create();
    /// The picture `fileName` through the texture cache (density variant
    /// chosen by FileUtils), or null when it cannot be loaded.
    static Sprite* create(const std::string& fileName);
    /// The cached frame `frameName`, or null when it is not loaded.
    static Sprite* createWithSpriteFrameName(const std::string& frameName);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    /// The whole texture.
    static Sprite* createWithTexture(Texture2D* texture);
    /// `rect` of the texture, in points.
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect);

    bool init() override;
    virtual bool initWithFile(const std::string& fileName);
    virtual bool initWithSpriteFrame(SpriteFrame* frame);
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect);
    const char* className() const override { return "Sprite"; }

    /// Shows the whole of `texture` (the rectangle is reset to the full
    /// texture and the content size follows it). Null leaves it untextured.
    virtual void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return m_texture.get(); }
    /// Shows `rect` (points) of the current texture; content size becomes its size.
    virtual void setTextureRect(const Rect& rect);
    /// Shows `rect` (points), stored turned when `rotated`, inside an
    /// untrimmed box of `untrimmedSize` (the content size).
    void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    /// Rectangle of the texture shown, points.
    const Rect& getTextureRect() const { return m_rect; }

    /// Shows `frame` (its texture, rectangle, trimming offset and original
    /// size). Null is ignored.
    void setDisplayFrame(SpriteFrame* frame) override;
    /// Whether `frame` is what the sprite shows now.
    bool isFrameDisplayed(SpriteFrame* frame) const;
    AnimationFrame currentAnimationFrame() const override;
    /// Picture or frame name for scene dumps, "" when untextured.
    std::string getPictureName() const;

    /// Blend function of this sprite; BlendFunc::normal().
    virtual void setBlendFunc(BlendFunc blend) { m_blend = blend; }
    BlendFunc getBlendFunc() const { return m_blend; }
    /// Mirrors the picture inside its box (children are not mirrored); false.
    void setFlipX(bool flip) { m_flipX = flip; }
    void setFlipY(bool flip) { m_flipY = flip; }
    bool isFlipX() const { return m_flipX; }
    bool isFlipY() const { return m_flipY; }

    void draw(Renderer& renderer, const AffineTransform& worldTransform) override;

    /// Vertex colour for a tint and opacity: premultiplied (c × o/255, o).
    static Color4B premultipliedColor(const Color3B& color, std::uint8_t opacity);

protected:
    Sprite() = default;
    template <typename T, typename... Args>
    friend T* createAndInit(Args&&... args);

private:
    void fillTextureCoords(float uv[8]) const;

    RefPtr<Texture2D> m_texture;
    RefPtr<SpriteFrame> m_frame; ///< the frame shown, when shown through one
    std::string m_fileName;      ///< the picture name given, for dumps
    Rect m_rect;                 ///< points of the texture
    bool m_rectRotated = false;
    Vec2 m_offset;               ///< trimmed rectangle's shift from the box centre, points
    BlendFunc m_blend = BlendFunc::normal();
    bool m_flipX = false;
    bool m_flipY = false;
};

} // namespace engine
