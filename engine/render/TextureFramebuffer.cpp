#include "engine/render/TextureFramebuffer.hpp"

#include "engine/base/Log.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/Texture2D.hpp"

#include <GLES2/gl2.h>

namespace engine {

TextureFramebuffer::~TextureFramebuffer() { destroy(); }

std::uint32_t TextureFramebuffer::name() const {
    return m_name && m_generation == Renderer::contextGeneration() ? m_name : 0;
}

void TextureFramebuffer::destroy() {
    if (name() == 0) return;
    if (Renderer* renderer = Renderer::current()) {
        renderer->flush();
        // GL falls back to framebuffer 0 when the bound one is deleted; the
        // state cache must say so too, or a new framebuffer given the same
        // name is taken as bound already and never bound.
        if (renderer->state().boundFramebuffer() == m_name) {
            renderer->bindWindowTarget();
            renderer->state().bindFramebuffer(0);
        }
    }
    glDeleteFramebuffers(1, &m_name);
    m_name = 0;
}

std::uint32_t TextureFramebuffer::ensureFor(const Texture2D& texture) {
    if (name() != 0) return m_name;
    Renderer* renderer = Renderer::current();
    if (!renderer || texture.name() == 0) {
        log("RENDERTEXTURE", "no GL context or texture to draw into");
        return 0;
    }
    // A framebuffer of an older context died with it: make a new one.
    m_name = 0;
    glGenFramebuffers(1, &m_name);
    m_generation = Renderer::contextGeneration();
    const std::uint32_t previous = renderer->state().boundFramebuffer();
    renderer->state().bindFramebuffer(m_name);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.name(), 0);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    renderer->state().bindFramebuffer(previous);
    if (!complete) {
        log("RENDERTEXTURE", "framebuffer of %dx%d pixels is incomplete", texture.pixelsWide(), texture.pixelsHigh());
        glDeleteFramebuffers(1, &m_name);
        m_name = 0;
    }
    return m_name;
}

} // namespace engine
