#pragma once
// TextureCache: loads each picture once and shares its texture.

#include "engine/base/RefPtr.hpp"
#include "engine/render/Texture2D.hpp"

#include <map>
#include <string>
#include <vector>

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

    /// Starts decoding the pictures `names` on worker threads, for a scene
    /// about to be built. uploadPreloaded() turns them into textures a slice
    /// per frame; a picture asked for before that waits for its decode
    /// instead of decoding again. The textures are held (removeUnusedTextures
    /// keeps them) until the next preload. Unknown names are skipped. Off
    /// when CLINIC_PRELOAD_OFF is set (benchmarks pair both ways).
    void preload(const std::vector<std::string>& names);
    /// Uploads decoded pictures until `budgetMs` is spent (at least one per
    /// call while any is ready); GL thread, once per frame. Returns the count.
    int uploadPreloaded(double budgetMs);
    /// Textures the latest preload holds.
    std::size_t preloadedCount() const { return m_preloaded.size(); }

private:
    TextureCache() = default;
    Texture2D* addDecoded(const std::string& fullPath, float scale, const Image& image);

    std::map<std::string, RefPtr<Texture2D>> m_textures; ///< by resolved full path
    std::map<std::string, float> m_preloadScales;        ///< requested decodes: full path -> scale
    std::vector<RefPtr<Texture2D>> m_preloaded;           ///< held for the scene being prepared
};

} // namespace engine
