#include "engine/nodes/RenderTexture.hpp"

#include "engine/assets/FileUtils.hpp"
#include "engine/base/Log.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/core/scene/Director.hpp"


#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace engine {

namespace {

std::unordered_set<RenderTexture*>& liveRenderTextures() {
    static std::unordered_set<RenderTexture*> s_live;
    return s_live;
}

} // namespace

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
    liveRenderTextures().insert(this);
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
RenderTexture::~RenderTexture() { liveRenderTextures().erase(this); }

int RenderTexture::keepContentsForContextLoss() {
    std::vector<RenderTexture*> all(liveRenderTextures().begin(), liveRenderTextures().end());
    int read = 0;
    for (RenderTexture* texture : all) {
        if (!texture->m_keepContent || texture->m_snapshotFresh || !texture->m_texture) continue;
        texture->keepCopy();
        read += texture->m_snapshotFresh ? 1 : 0;
    }
    return read;
}

std::size_t RenderTexture::liveBytes() {
    std::size_t sum = 0;
    for (const RenderTexture* texture : liveRenderTextures())
        sum += static_cast<std::size_t>(texture->pixelsWide()) * texture->pixelsHigh() * 4;
    return sum;
}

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

// No read-back here: a copy per end() cost a whole-texture read (and a GPU
// stall on phones) for every touch event of the doodle. The host asks for the
// copies when the app is paused, which reaches the GL thread before Android
// can take the context away.
void RenderTexture::end() {
    if (m_depth == 0) {
        programmerError("RENDERTEXTURE", "end() without begin(): pair every begin()/beginWithClear() with one end()");
        return;
    }
    --m_depth;
    Renderer* renderer = Renderer::current();
    if (!renderer || !m_framebuffer) return;
    noteDrawing(*renderer);
    renderer->popTarget();
}

void RenderTexture::noteDrawing(Renderer& renderer) {
    const Renderer::TargetDrawing& d = renderer.targetDrawing();
    if (d.clear == Renderer::TargetDrawing::Clear::None && d.empty()) return; // nothing changed
    m_snapshotFresh = false;
    const Region box{d.x0, d.y0, d.x1, d.y1};
    if (d.clear != Renderer::TargetDrawing::Clear::None || m_drawn.empty()) {
        m_drawn = d.empty() ? Region() : box;
        showDrawnRegion();
        return;
    }
    if (!d.empty())
        m_drawn = Region{std::min(m_drawn.x0, box.x0), std::min(m_drawn.y0, box.y0), std::max(m_drawn.x1, box.x1),
                         std::max(m_drawn.y1, box.y1)};
    showDrawnRegion();
}

// The renderer draws only the painted box of a texture: an empty canvas costs nothing.
void RenderTexture::showDrawnRegion() { m_texture->setPaintedBox({m_drawn.x0, m_drawn.y0, m_drawn.x1, m_drawn.y1}); }

bool RenderTexture::readBack(std::vector<std::uint8_t>& pixels) {
    Renderer* renderer = Renderer::current();
    if (!renderer || !m_texture) return false;
    begin();
    const bool ok = m_framebuffer && renderer->readPixels(0, 0, m_texture->pixelsWide(), m_texture->pixelsHigh(), pixels);
    --m_depth; // leave without noting a drawing: nothing was drawn
    if (m_framebuffer) renderer->popTarget();
    return ok;
}

void RenderTexture::keepCopy() {
    std::vector<std::uint8_t> pixels;
    if (!readBack(pixels)) return;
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
    std::vector<std::uint8_t> read;
    const std::vector<std::uint8_t>* pixels = &m_texture->keptPixels();
    if (!m_snapshotFresh || pixels->size() != static_cast<std::size_t>(w) * h * 4) {
        if (!readBack(read)) return nullptr;
        pixels = &read;
    }
    auto image = std::make_unique<Image>();
    // A read-back is also a fresh copy for a lost context; when none is kept
    // the image takes the rows themselves rather than a second screenful.
    const bool fromReadBack = pixels == &read;
    if (fromReadBack && !m_keepContent) {
        if (!image->initWithRawData(std::move(read), w, h, true)) return nullptr;
        image->flipVertically();
        return image;
    }
    if (!image->initWithRawData(pixels->data(), w, h, true)) return nullptr;
    image->flipVertically();
    if (fromReadBack) {
        m_texture->setKeptPixels(std::move(read));
        m_snapshotFresh = true;
    }
    return image;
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
