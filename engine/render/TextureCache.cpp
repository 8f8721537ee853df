#include "engine/render/TextureCache.hpp"

#include "engine/assets/FileUtils.hpp"
#include "engine/base/Log.hpp"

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
    Texture2D* texture = Texture2D::createWithFile(fullPath, scale);
    if (!texture) return nullptr;
    m_textures.emplace(fullPath, texture);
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

void TextureCache::removeAllTextures() { m_textures.clear(); }

void TextureCache::reloadAllTextures() {
    for (auto& entry : m_textures) entry.second->reload();
}

} // namespace engine
