#include "engine/render/Texture2D.hpp"

#include "engine/base/Log.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/Renderer.hpp"

#include <GLES2/gl2.h>

#include <algorithm>
#include <unordered_set>

namespace engine {

namespace {

// One pass over the alpha channel: whether all of it is 255, and the box of
// what is not 0.
bool scanAlpha(const std::vector<std::uint8_t>& rgba, int width, int height, Texture2D::PaintedBox& box) {
    bool opaque = !rgba.empty();
    box = Texture2D::PaintedBox{width, height, 0, 0};
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = &rgba[static_cast<std::size_t>(y) * width * 4];
        int first = -1, last = -1;
        for (int x = 0; x < width; ++x) {
            const std::uint8_t a = row[x * 4 + 3];
            if (a != 255) opaque = false;
            if (a == 0) continue;
            if (first < 0) first = x;
            last = x;
        }
        if (first < 0) continue;
        box.x0 = std::min(box.x0, first);
        box.x1 = std::max(box.x1, last + 1);
        box.y0 = std::min(box.y0, y);
        box.y1 = std::max(box.y1, y + 1);
    }
    if (box.empty()) box = Texture2D::PaintedBox{};
    return opaque;
}

std::unordered_set<Texture2D*>& liveTextures() {
    static std::unordered_set<Texture2D*> s_live;
    return s_live;
}

// Textures are drawn from one unit; binding through the cache keeps the
// renderer's idea of the bound texture right.
void bindForUpload(std::uint32_t name) {
    if (Renderer* renderer = Renderer::current()) renderer->state().bindTexture(name);
    else glBindTexture(GL_TEXTURE_2D, name);
}

} // namespace

Texture2D::Texture2D() { liveTextures().insert(this); }

Texture2D::~Texture2D() {
    liveTextures().erase(this);
    deleteGLName();
}

void Texture2D::deleteGLName() {
    if (m_name == 0) return;
    Renderer* renderer = Renderer::current();
    if (renderer) renderer->textureWillBeDestroyed(this);
    // A name from an older context died with it; deleting it now could hit a
    // new texture that reuses the number.
    if (m_generation == Renderer::contextGeneration()) glDeleteTextures(1, &m_name);
    m_name = 0;
}

Texture2D* Texture2D::createWithImage(const Image& image, float scale, bool keepPixels) {
    return createAndInit<Texture2D>(image, scale, keepPixels);
}

Texture2D* Texture2D::createWithFile(const std::string& fullPath, float scale) {
    return createAndInit<Texture2D>(fullPath, scale);
}

Texture2D* Texture2D::createWithDecodedFile(const Image& image, const std::string& fullPath, float scale) {
    Texture2D* texture = new Texture2D();
    if (texture->initDecoded(image, fullPath, scale)) return static_cast<Texture2D*>(texture->autorelease());
    delete texture;
    return nullptr;
}

bool Texture2D::initDecoded(const Image& image, const std::string& fullPath, float scale) {
    m_filePath = fullPath;
    return init(image, scale, false);
}

Texture2D* Texture2D::createEmpty(int pixelsWide, int pixelsHigh, float scale) {
    return createAndInit<Texture2D>(pixelsWide, pixelsHigh, scale);
}

bool Texture2D::init(const Image& image, float scale, bool keepPixels) {
    if (image.isEmpty()) {
        log("TEXTURE", "cannot make a texture of an empty image");
        return false;
    }
    m_pixelsWide = image.width();
    m_pixelsHigh = image.height();
    m_scale = scale > 0.0f ? scale : 1.0f;
    std::vector<std::uint8_t> pixels = image.data();
    if (!image.isPremultiplied()) {
        Image copy = image;
        copy.premultiplyAlpha();
        pixels = copy.data();
    }
    m_opaque = scanAlpha(pixels, m_pixelsWide, m_pixelsHigh, m_painted);
    m_profile = AlphaProfile::scan(pixels.data(), m_pixelsWide, m_pixelsHigh);
    const bool ok = upload(pixels.data());
    if (keepPixels) m_kept = std::move(pixels);
    return ok;
}

bool Texture2D::init(const std::string& fullPath, float scale) {
    Image image;
    if (!image.initWithImageFile(fullPath)) {
        log("TEXTURE", "cannot load '%s'", fullPath.c_str());
        return false;
    }
    m_filePath = fullPath;
    return init(image, scale, false);
}

bool Texture2D::init(int pixelsWide, int pixelsHigh, float scale) {
    if (pixelsWide <= 0 || pixelsHigh <= 0) {
        log("TEXTURE", "cannot make an empty texture of %dx%d pixels", pixelsWide, pixelsHigh);
        return false;
    }
    m_pixelsWide = pixelsWide;
    m_pixelsHigh = pixelsHigh;
    m_scale = scale > 0.0f ? scale : 1.0f;
    m_opaque = false;
    m_painted = PaintedBox{};
    m_profile = AlphaProfile{};
    return upload(nullptr);
}

bool Texture2D::upload(const std::uint8_t* pixels) {
    deleteGLName();
    glGenTextures(1, &m_name);
    m_generation = Renderer::contextGeneration();
    bindForUpload(m_name);
    const GLint filter = m_alias ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    while (glGetError() != GL_NO_ERROR) {
    }
    std::vector<std::uint8_t> zeros;
    if (!pixels) {
        zeros.assign(static_cast<std::size_t>(m_pixelsWide) * m_pixelsHigh * 4, 0);
        pixels = zeros.data();
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, m_pixelsWide, m_pixelsHigh, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    if (glGetError() != GL_NO_ERROR) {
        log("TEXTURE", "cannot upload %dx%d pixels (too large for this GPU?)", m_pixelsWide, m_pixelsHigh);
        return false;
    }
    return true;
}

void Texture2D::setKeptPixels(std::vector<std::uint8_t> pixels) { m_kept = std::move(pixels); }

void Texture2D::uploadPixels(const std::uint8_t* pixels) {
    if (!pixels || m_name == 0) return;
    if (Renderer* renderer = Renderer::current()) renderer->textureWillChange(this);
    m_opaque = false;
    m_painted = PaintedBox{0, 0, m_pixelsWide, m_pixelsHigh};
    m_profile = AlphaProfile{};
    bindForUpload(m_name);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, m_pixelsWide, m_pixelsHigh, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

void Texture2D::setAliasTexParameters(bool alias) {
    m_alias = alias;
    if (m_name == 0) return;
    bindForUpload(m_name);
    const GLint filter = alias ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

bool Texture2D::reload() {
    if (!m_filePath.empty()) {
        Image image;
        if (image.initWithImageFile(m_filePath) && image.width() == m_pixelsWide && image.height() == m_pixelsHigh) {
            image.premultiplyAlpha();
            return upload(image.data().data());
        }
        log("TEXTURE", "cannot reload '%s'", m_filePath.c_str());
        upload(nullptr);
        return false;
    }
    const std::size_t expected = static_cast<std::size_t>(m_pixelsWide) * m_pixelsHigh * 4;
    return upload(m_kept.size() == expected ? m_kept.data() : nullptr);
}

void Texture2D::forEachLive(const std::function<void(Texture2D*)>& visit) {
    // Copy: a visit may create or drop textures.
    std::vector<Texture2D*> all(liveTextures().begin(), liveTextures().end());
    for (Texture2D* texture : all) {
        if (liveTextures().count(texture)) visit(texture);
    }
}

std::size_t Texture2D::liveCount() { return liveTextures().size(); }

} // namespace engine
