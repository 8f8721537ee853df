#pragma once
// SpriteFrame: a named rectangle of a texture (an atlas frame or a whole picture).

#include "engine/base/Rect.hpp"
#include "engine/base/Ref.hpp"
#include "engine/base/RefPtr.hpp"
#include "engine/render/Texture2D.hpp"

#include <string>

namespace engine {

/// A region of a texture with the trimming data atlases store. Pixel values
/// are in the texture's pixels; the point values divide by its scale.
class SpriteFrame : public Ref {
public:
    /// Autoreleased frame of `rectInPixels` of `texture`; `rotated` means the
    /// region is stored turned 90 degrees clockwise in the sheet (it then
    /// covers rect.height x rect.width sheet pixels). Offset is the trimmed
    /// centre's shift from the original centre; original size is the
    /// untrimmed size (both pixels). Null when the texture is null.
    static SpriteFrame* create(Texture2D* texture, const Rect& rectInPixels, bool rotated = false,
                               const Vec2& offsetInPixels = Vec2(), const Size& originalSizeInPixels = Size());
    /// The whole texture as a frame.
    static SpriteFrame* createWithTexture(Texture2D* texture);

    bool init(Texture2D* texture, const Rect& rectInPixels, bool rotated, const Vec2& offsetInPixels,
              const Size& originalSizeInPixels);

    Texture2D* texture() const { return m_texture.get(); }
    const Rect& rectInPixels() const { return m_rectInPixels; }
    bool isRotated() const { return m_rotated; }
    const Vec2& offsetInPixels() const { return m_offsetInPixels; }
    const Size& originalSizeInPixels() const { return m_originalSizeInPixels; }

    /// The rectangle in points (pixels / texture scale).
    Rect rect() const;
    /// Offset in points.
    Vec2 offset() const;
    /// Untrimmed size in points: the content size of a sprite showing this frame.
    Size originalSize() const;

    /// The name the frame is cached under ("" when it has none); scene dumps show it.
    const std::string& name() const { return m_name; }
    void setName(const std::string& name) { m_name = name; }

    /// Texture coordinates of the frame's corners, after rotation:
    /// bottom-left, bottom-right, top-left, top-right, each (u, v).
    void textureCoords(float out[8]) const;
    /// The same for any rectangle (texture pixels) of `texture`.
    static void textureCoordsFor(const Texture2D& texture, const Rect& rectInPixels, bool rotated, float out[8]);

private:
    RefPtr<Texture2D> m_texture;
    Rect m_rectInPixels;
    bool m_rotated = false;
    Vec2 m_offsetInPixels;
    Size m_originalSizeInPixels;
    std::string m_name;
};

} // namespace engine
