#pragma once
// BackgroundLayer: a full-window background picture, scaled to cover the laid-out box, continued over any margin.

#include "engine/base/Rect.hpp"
#include "engine/core/scene/Layer.hpp"

#include <string>
#include <vector>

namespace engine {
class Texture2D;
class Sprite;
} // namespace engine

/// One sprite (z-order 0) centred in the laid-out box and scaled uniformly by
/// the fill factor of the 320 x 480 design box, so the box is covered and the
/// overflow on the longer axis is cut evenly. The scale depends on the design
/// box only, never on the picture's own size.
///
/// Where the window shows more than the box (a shape wider than 3:4 or taller
/// than 9:20, a safe-area margin, a resize of the running scene), the picture
/// is continued in mirrored copies around it (z-order -1) up to the window's
/// edges: each copy meets its neighbour on the same row or column of texels,
/// so the wall, the floor line and the floor run on without a seam or a bar.
/// The copies follow the visible area whenever it changes.
class BackgroundLayer : public engine::Layer {
  public:
    /// The picture `fileName` through the texture cache, or null when it cannot be loaded.
    static BackgroundLayer* layerWithFile(const std::string& fileName);
    /// A layer showing `texture`, or null when its init fails.
    static BackgroundLayer* layerWithTexture(engine::Texture2D* texture);
    /// initWithTexture of the cached texture of `fileName`.
    virtual bool initWithFile(const std::string& fileName);
    /// The layer's init, then the centred, fill-scaled sprite. False without a texture.
    virtual bool initWithTexture(engine::Texture2D* texture);
    const char* className() const override { return "BackgroundLayer"; }
    void visit(engine::Renderer& renderer, const engine::AffineTransform& parentWorld) override;

    /// For a picture whose top holds what must show whole (a garland, a
    /// title's frame): scaled to the window's width instead of to fill, its
    /// top edge on the window's top; the mirrored copies cover the rest.
    void hangFromTop();

    /// For a box taller than the picture whose top (a garland, a title's
    /// frame) and floor must both show whole: scaled to the window's width,
    /// the picture above its lowest `floorHeight` points hangs from the
    /// window's top, that floor stands on the window's bottom, and mirrored
    /// copies of the wall fill the height between them. In a box no taller
    /// than the picture this is hangFromTop().
    void hangWallOverFloor(float floorHeight);

    /// The floor standing on the window's bottom, or null unless the wall hangs over it.
    engine::Sprite* getFloorSprite() const { return m_floor; }
    /// The background sprite, or null before init.
    engine::Sprite* getBackgroundSprite() const { return m_background; }
    /// The mirrored copies now shown around it (none while the box fills the window).
    std::size_t continuationCount() const { return m_continuations.size(); }

  private:
    engine::Rect visibleAreaInLayer() const;
    void continueOver(const engine::Rect& area);

    engine::Sprite* m_background = nullptr;          ///< child
    engine::Sprite* m_floor = nullptr;               ///< child, only once the wall hangs over it
    std::vector<engine::Sprite*> m_continuations;     ///< children
    engine::Rect m_coveredArea;                       ///< layer points the copies were laid out for
};
