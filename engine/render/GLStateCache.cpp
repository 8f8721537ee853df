/*
 * Skips GL calls that would set what is already set. The bind, program and viewport setters
 * compare the new value with the remembered one, then store it and call GL if they differ. The
 * comparison holds only while GL changes go through this object, so reset() must run before first
 * use and after outside GL calls.
 */
#include "engine/render/GLStateCache.hpp"

#include <GLES2/gl2.h>

namespace engine {

void GLStateCache::reset() {
    *this = GLStateCache();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    // With GL's default of 4, a row of 5 one-byte pixels would be read as 8 bytes; 1 takes rows
    // tightly packed.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glActiveTexture(GL_TEXTURE0);
    setBlendFunc(BlendFunc::normal());
}

void GLStateCache::useProgram(std::uint32_t program) {
    if (program == m_program) return;
    m_program = program;
    glUseProgram(program);
}

void GLStateCache::bindTexture(std::uint32_t texture) {
    if (texture == m_texture) return;
    m_texture = texture;
    glBindTexture(GL_TEXTURE_2D, texture);
}

void GLStateCache::bindArrayBuffer(std::uint32_t buffer) {
    if (buffer == m_arrayBuffer) return;
    m_arrayBuffer = buffer;
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
}

void GLStateCache::bindElementBuffer(std::uint32_t buffer) {
    if (buffer == m_elementBuffer) return;
    m_elementBuffer = buffer;
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer);
}

void GLStateCache::bindFramebuffer(std::uint32_t framebuffer) {
    if (framebuffer == m_framebuffer) return;
    m_framebuffer = framebuffer;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

void GLStateCache::setViewport(int x, int y, int width, int height) {
    if (m_viewport[0] == x && m_viewport[1] == y && m_viewport[2] == width && m_viewport[3] == height) return;
    m_viewport[0] = x;
    m_viewport[1] = y;
    m_viewport[2] = width;
    m_viewport[3] = height;
    glViewport(x, y, width, height);
}

// ONE / ZERO is blending off: the same pixels without reading the destination.
void GLStateCache::setBlendFunc(BlendFunc blend) {
    if (blend == m_blend) return;
    const bool wasOff = m_blend == BlendFunc::disabled();
    const bool off = blend == BlendFunc::disabled();
    // The starting pair marks blending as unknown, so the first real factors also enable it.
    const bool first = m_blend.src == BlendFactor::SrcColor;
    m_blend = blend;
    if (off) {
        glDisable(GL_BLEND);
        return;
    }
    if (wasOff || first) glEnable(GL_BLEND);
    glBlendFunc(static_cast<GLenum>(blend.src), static_cast<GLenum>(blend.dst));
}

// GL may give a deleted name out again: without this, a new texture with that number would look
// bound already and its bind would be skipped.
void GLStateCache::forgetTexture(std::uint32_t texture) {
    if (texture == m_texture) m_texture = kUnknown;
}

} // namespace engine
