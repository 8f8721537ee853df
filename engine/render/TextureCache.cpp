#include "engine/render/TextureCache.hpp"

#include "engine/assets/FileUtils.hpp"
#include "engine/base/Log.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/PictureLoader.hpp"

#include <chrono>
#include <cstdlib>

namespace engine {

TextureCache& TextureCache::instance() {
    static TextureCache s_cache;
    return s_cache;
}

Texture2D* TextureCache::addImage(const std::string& name) {
    if (name.empty()) {
        log("TEXTURE", "addImage: empty name");
        return nullptr;
    }
    const FileUtils::Resolved found = FileUtils::instance().resolve(name);
    if (found.path.empty()) {
        log("TEXTURE", "cannot find '%s'", name.c_str());
        return nullptr;
    }
    Texture2D* texture = addImageWithScale(found.path, found.scale);
    if (texture && texture->pictureName().empty()) texture->setPictureName(name);
    return texture;
}

Texture2D* TextureCache::addImageWithScale(const std::string& fullPath, float scale) {
    auto it = m_textures.find(fullPath);
    if (it != m_textures.end()) return it->second.get();
    // Being decoded for this scene already: wait for it rather than decode twice.
    Image decoded;
    if (m_preloadScales.count(fullPath) && PictureLoader::instance().take(fullPath, decoded)) {
        m_preloadScales.erase(fullPath);
        if (Texture2D* texture = addDecoded(fullPath, scale, decoded)) return texture;
    }
    const bool preloading = m_preloadScales.erase(fullPath) > 0;
    Texture2D* texture = Texture2D::createWithFile(fullPath, scale);
    if (!texture) return nullptr;
    m_textures.emplace(fullPath, texture);
    if (preloading) m_preloaded.emplace_back(texture);
    return texture;
}

Texture2D* TextureCache::textureForKey(const std::string& name) const {
    auto it = m_textures.find(name);
    if (it != m_textures.end()) return it->second.get();
    const std::string path = FileUtils::instance().resolve(name).path;
    it = m_textures.find(path);
    return it != m_textures.end() ? it->second.get() : nullptr;
}

void TextureCache::removeTexture(Texture2D* texture) {
    for (auto it = m_textures.begin(); it != m_textures.end(); ++it) {
        if (it->second.get() == texture) {
            m_textures.erase(it);
            return;
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& name) {
    if (Texture2D* texture = textureForKey(name)) removeTexture(texture);
}

void TextureCache::removeUnusedTextures() {
    for (auto it = m_textures.begin(); it != m_textures.end();) {
        if (it->second->referenceCount() == 1) it = m_textures.erase(it);
        else ++it;
    }
}

void TextureCache::removeAllTextures() {
    m_textures.clear();
    m_preloaded.clear();
    m_preloadScales.clear();
    PictureLoader::instance().clear();
}

Texture2D* TextureCache::addDecoded(const std::string& fullPath, float scale, const Image& image) {
    Texture2D* texture = Texture2D::createWithDecodedFile(image, fullPath, scale);
    if (!texture) return nullptr;
    m_textures.emplace(fullPath, texture);
    m_preloaded.emplace_back(texture);
    return texture;
}

void TextureCache::preload(const std::vector<std::string>& names) {
    // Benchmarks compare with and without preloading in one run.
    static const bool s_off = std::getenv("CLINIC_PRELOAD_OFF") != nullptr;
    if (s_off) return;
    std::vector<RefPtr<Texture2D>> held;
    for (const std::string& name : names) {
        const FileUtils::Resolved found = FileUtils::instance().resolve(name);
        if (found.path.empty()) continue;
        auto it = m_textures.find(found.path);
        if (it != m_textures.end()) {
            held.push_back(it->second);
            continue;
        }
        m_preloadScales[found.path] = found.scale;
        PictureLoader::instance().request(found.path);
    }
    m_preloaded = std::move(held);
}

int TextureCache::uploadPreloaded(double budgetMs) {
    if (m_preloadScales.empty()) return 0;
    const auto start = std::chrono::steady_clock::now();
    int uploaded = 0;
    std::string path;
    Image image;
    while (PictureLoader::instance().takeFinished(path, image)) {
        const auto scale = m_preloadScales.find(path);
        if (scale != m_preloadScales.end() && !m_textures.count(path)) {
            addDecoded(path, scale->second, image);
            ++uploaded;
        }
        if (scale != m_preloadScales.end()) m_preloadScales.erase(scale);
        if (std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() >= budgetMs)
            break;
    }
    return uploaded;
}

void TextureCache::reloadAllTextures() {
    for (auto& entry : m_textures) entry.second->reload();
}

} // namespace engine
