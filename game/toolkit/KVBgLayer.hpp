#pragma once
// KVBgLayer: a full-window background picture, scaled to cover the window and centred.

#include "engine/core/scene/Layer.hpp"

#include <string>

namespace engine {
class Texture2D;
class Sprite;
} // namespace engine

/// One sprite (z-order 0) centred in the window and scaled uniformly by the
/// fill factor of the 320 x 480 design box, so the window is covered and the
/// overflow on the longer axis is cut evenly. The scale depends on the design
/// box only, never on the picture's own size.
class KVBgLayer : public engine::Layer {
  public:
    /// The picture `fileName` through the texture cache, or null when it cannot be loaded.
    static KVBgLayer* layerWithFile(const std::string& fileName);
    /// A layer showing `texture`, or null when its init fails.
    static KVBgLayer* layerWithTexture(engine::Texture2D* texture);
    /// initWithTexture of the cached texture of `fileName`.
    virtual bool initWithFile(const std::string& fileName);
    /// The layer's init, then the centred, fill-scaled sprite. False without a texture.
    virtual bool initWithTexture(engine::Texture2D* texture);
    const char* className() const override { return "KVBgLayer"; }

    /// The background sprite, or null before init.
    engine::Sprite* getBackgroundSprite() const { return m_pBackground; }

  private:
    engine::Sprite* m_pBackground = nullptr; ///< child
};
