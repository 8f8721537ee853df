#pragma once
// GLStateCache: remembers bound GL state so redundant GL calls are skipped.

#include "engine/render/BlendFunc.hpp"

#include <cstdint>

namespace engine {

/// The GL state the engine changes, as last set. Every change goes through
/// here; reset() forgets everything (after a context is created or lost, or
/// when foreign code touched GL) and applies the engine's defaults.
class GLStateCache {
public:
    /// Forgets the cached state and sets the defaults: blending on with
    /// "normal", no depth test, no culling, no scissor, unpack alignment 1.
    void reset();

    void useProgram(std::uint32_t program);
    /// Binds a 2D texture on unit 0.
    void bindTexture(std::uint32_t texture);
    void bindArrayBuffer(std::uint32_t buffer);
    void bindElementBuffer(std::uint32_t buffer);
    void bindFramebuffer(std::uint32_t framebuffer);
    void setViewport(int x, int y, int width, int height);
    /// Blend factors; BlendFunc::disabled() turns blending off instead.
    void setBlendFunc(BlendFunc blend);

    std::uint32_t boundFramebuffer() const { return m_framebuffer; }
    std::uint32_t boundTexture() const { return m_texture; }
    /// Called when a texture is deleted so a reused name is bound again.
    void forgetTexture(std::uint32_t texture);

private:
    static constexpr std::uint32_t kUnknown = 0xffffffffu;
    std::uint32_t m_program = kUnknown;
    std::uint32_t m_texture = kUnknown;
    std::uint32_t m_arrayBuffer = kUnknown;
    std::uint32_t m_elementBuffer = kUnknown;
    std::uint32_t m_framebuffer = kUnknown;
    int m_viewport[4] = {-1, -1, -1, -1};
    BlendFunc m_blend{BlendFactor::SrcColor, BlendFactor::SrcColor}; ///< never a real pair: forces the first set
};

} // namespace engine
