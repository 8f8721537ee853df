#include "engine/nodes/RenderTexture.hpp"

#include "engine/assets/FileUtils.hpp"
#include "engine/base/Log.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/scene/Director.hpp"


#include <cmath>

namespace engine {

RenderTexture* RenderTexture::create(float width, float height) {
    return create(width, height, Director::getInstance()->getContentScaleFactor());
}

RenderTexture* RenderTexture::create(float width, float height, float scale) {
    RenderTexture* texture = new RenderTexture();
    if (texture->initWithSize(width, height, scale)) return static_cast<RenderTexture*>(texture->autorelease());
    delete texture;
    return nullptr;
}

bool RenderTexture::initWithSize(float width, float height, float scale) {
    if (!Node::init()) return false;
    if (!(width > 0 && height > 0 && scale > 0)) {
        log("RENDERTEXTURE", "bad size %gx%g points at scale %g", width, height, scale);
        return false;
    }
    const int pw = std::max(1, static_cast<int>(std::lround(width * scale)));
    const int ph = std::max(1, static_cast<int>(std::lround(height * scale)));
    m_texture = Texture2D::createEmpty(pw, ph, pw / width);
    if (!m_texture || !ensureFramebuffer()) return false;
    // Texture row 0 is the bottom row here (the framebuffer's order), the
    // other way round from pictures: the sprite flips it upright.
    m_sprite = Sprite::createWithTexture(m_texture.get());
    m_sprite->setFlipY(true);
    setContentSize(Size(width, height));
    setAnchorPoint(Vec2(0.5f, 0.5f));
    m_sprite->setAnchorPoint(Vec2(0, 0));
    // The texture starts transparent and a reload without a kept copy is
    // transparent too, so no clear (and no read-back) is needed here.
    return true;
}

// The framebuffer member deletes itself, in the context that made it.
RenderTexture::~RenderTexture() = default;

bool RenderTexture::ensureFramebuffer() {
    m_framebuffer = m_texture ? m_fbo.ensureFor(*m_texture) : 0;
    return m_framebuffer != 0;
}

void RenderTexture::begin() {
    Renderer* renderer = Renderer::current();
    if (!renderer || !ensureFramebuffer()) {
        ++m_depth; // keep begin/end balanced even when nothing can be drawn
        return;
    }
    renderer->pushTarget(m_framebuffer, m_texture->pixelsWide(), m_texture->pixelsHigh(), getContentSize());
    ++m_depth;
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    begin();
    if (Renderer* renderer = Renderer::current(); renderer && m_framebuffer) renderer->clear(Color4F(r, g, b, a));
}

// Why a copy on every end(): Android destroys the GL context while the app is
// in the background without telling the native side beforehand on the GL
// thread, so there is no reliable "about to be lost" moment to read the
// texture back. end() is the one moment the content is known to be complete,
// so the copy is taken there (one read-back per begin/end pair, which the
// doodle canvas issues once per layer per touch event). newImage() and
// saveToFile() reuse the copy, so captures pay nothing extra.
void RenderTexture::end() {
    if (m_depth == 0) {
        programmerError("RENDERTEXTURE", "end() without begin(): pair every begin()/beginWithClear() with one end()");
        return;
    }
    --m_depth;
    Renderer* renderer = Renderer::current();
    if (!renderer || !m_framebuffer) return;
    renderer->flush();
    m_snapshotFresh = false;
    if (m_keepContent) snapshot(*renderer);
    renderer->popTarget();
}

void RenderTexture::snapshot(Renderer& renderer) {
    std::vector<std::uint8_t> pixels;
    if (!renderer.readPixels(0, 0, m_texture->pixelsWide(), m_texture->pixelsHigh(), pixels)) return;
    m_texture->setKeptPixels(std::move(pixels));
    m_snapshotFresh = true;
}

void RenderTexture::clear(float r, float g, float b, float a) {
    beginWithClear(r, g, b, a);
    end();
}

std::unique_ptr<Image> RenderTexture::newImage() {
    if (!m_texture) return nullptr;
    const int w = m_texture->pixelsWide(), h = m_texture->pixelsHigh();
    const std::vector<std::uint8_t>& kept = m_texture->keptPixels();
    auto image = std::make_unique<Image>();
    if (m_snapshotFresh && kept.size() == static_cast<std::size_t>(w) * h * 4) {
        image->initWithRawData(kept.data(), w, h, true);
        image->flipVertically();
        return image;
    }
    Renderer* renderer = Renderer::current();
    if (!renderer) return nullptr;
    begin();
    std::unique_ptr<Image> read = m_framebuffer ? renderer->readTargetImage() : nullptr;
    --m_depth; // leave without taking a copy: nothing was drawn
    if (m_framebuffer) renderer->popTarget();
    return read;
}

bool RenderTexture::saveToFile(const std::string& fileName) {
    std::unique_ptr<Image> image = newImage();
    if (!image) {
        log("RENDERTEXTURE", "cannot read back '%s'", fileName.c_str());
        return false;
    }
    const bool absolute = !fileName.empty() && fileName.front() == '/';
    const std::string path = absolute ? fileName : FileUtils::instance().getWritablePath() + fileName;
    return image->saveToFile(path, false);
}

void RenderTexture::visit(Renderer& renderer, const AffineTransform& parentWorld) {
    if (!isVisible()) return;
    if (m_depth > 0) {
        log("RENDERTEXTURE", "cannot draw a render texture into itself");
        return;
    }
    // The picture first, then any children over it.
    m_sprite->visit(renderer, parentWorld.concat(nodeToParentTransform()));
    Node::visit(renderer, parentWorld);
}

} // namespace engine
