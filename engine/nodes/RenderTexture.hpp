#pragma once
// RenderTexture: an off-screen picture that nodes are drawn into, shown through its sprite.

#include "engine/base/RefPtr.hpp"
#include "engine/nodes/Sprite.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/render/TextureFramebuffer.hpp"
#include "engine/scene/Node.hpp"

#include <memory>
#include <string>

namespace engine {

/// A texture with its own framebuffer, in device pixels (its size in points
/// × the content scale factor) so drawings are as sharp as the screen.
/// Between begin() and end() every draw goes into it; visit a node there and
/// it is drawn with its own transform (its position is a position in the
/// texture, in points). The node shows the picture centred on its position
/// (content size = the size in points, anchor (0.5, 0.5)).
///
/// The content survives a lost GL context: see end().
class RenderTexture : public Node {
public:
    /// `width` x `height` points at the director's content scale factor; null
    /// when the size is not positive or GL cannot make the framebuffer.
    static RenderTexture* create(float width, float height);
    /// Explicit pixels per point (tests, benchmarks).
    static RenderTexture* create(float width, float height, float scale);
    virtual bool initWithSize(float width, float height, float scale);
    ~RenderTexture() override;
    const char* className() const override { return "RenderTexture"; }

    /// Starts drawing into the texture (nestable; each begin needs its end).
    void begin();
    /// begin(), then fills with (r, g, b, a), components 0..1.
    void beginWithClear(float r, float g, float b, float a);
    /// Stops drawing into it; the target drawn to before begin() is back.
    void end();
    /// Fills the whole texture with (r, g, b, a), components 0..1.
    void clear(float r, float g, float b, float a);

    /// The picture upright (top row first, premultiplied RGBA), or null.
    std::unique_ptr<Image> newImage();
    /// Writes the picture as PNG without alpha (RGB). A relative name goes
    /// into the writable directory. False with a log line.
    bool saveToFile(const std::string& fileName);

    /// The sprite that displays the texture (tint, opacity and blend apply).
    Sprite* getSprite() const { return m_sprite.get(); }
    Texture2D* getTexture() const { return m_texture.get(); }
    int pixelsWide() const { return m_texture ? m_texture->pixelsWide() : 0; }
    int pixelsHigh() const { return m_texture ? m_texture->pixelsHigh() : 0; }
    /// Whether end() keeps a CPU copy for a lost context; true.
    void setKeepsContent(bool keep) { m_keepContent = keep; }

    void visit(Renderer& renderer, const AffineTransform& parentWorld) override;

protected:
    RenderTexture() = default;

private:
    bool ensureFramebuffer();
    void snapshot(Renderer& renderer);

    RefPtr<Texture2D> m_texture;
    RefPtr<Sprite> m_sprite;
    TextureFramebuffer m_fbo;
    std::uint32_t m_framebuffer = 0; ///< m_fbo's name while drawing is possible, else 0
    int m_depth = 0;                ///< begin() nesting
    bool m_keepContent = true;
    bool m_snapshotFresh = false;   ///< the kept copy matches the GL texture
};

} // namespace engine
