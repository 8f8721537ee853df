#pragma once
// TextureCache: loads each picture once and shares its texture.

#include "engine/base/RefPtr.hpp"
#include "engine/render/Texture2D.hpp"

#include <map>
#include <string>

namespace engine {

/// Textures by resolved file path. A picture name goes through
/// FileUtils::resolve, so the density variant's scale becomes the texture's
/// scale and its point size is the same at every density.
class TextureCache {
public:
    /// The process-wide cache.
    static TextureCache& instance();

    /// The texture of the picture `name` (relative to the resource root, or a
    /// full path), loaded on first use; null with a log line when missing or
    /// undecodable. The cache keeps a reference.
    Texture2D* addImage(const std::string& name);
    /// The texture of the file at `fullPath` with a known scale (atlas sheets
    /// take their plist's density).
    Texture2D* addImageWithScale(const std::string& fullPath, float scale);
    /// The cached texture of `name` without loading it, or null.
    Texture2D* textureForKey(const std::string& name) const;

    /// Drops the cache's reference to this texture.
    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& name);
    /// Drops textures that nothing but the cache holds.
    void removeUnusedTextures();
    /// Drops every cached texture (textures still used elsewhere live on).
    void removeAllTextures();
    /// Uploads every cached texture again from its file (after a lost context).
    void reloadAllTextures();
    /// Number of cached textures.
    std::size_t count() const { return m_textures.size(); }

private:
    TextureCache() = default;
    std::map<std::string, RefPtr<Texture2D>> m_textures; ///< by resolved full path
};

} // namespace engine
