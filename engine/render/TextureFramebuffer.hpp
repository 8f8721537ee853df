#pragma once
// TextureFramebuffer: a GL framebuffer that draws into one texture, remade after a lost context.

#include <cstdint>

namespace engine {

class Texture2D;

/// Owns one framebuffer object with a texture as its colour attachment. The
/// object belongs to the GL context it was made in: after a lost context it
/// is made again on the next use, and it is deleted only in the context that
/// made it.
class TextureFramebuffer {
public:
    TextureFramebuffer() = default;
    ~TextureFramebuffer();
    TextureFramebuffer(const TextureFramebuffer&) = delete;
    TextureFramebuffer& operator=(const TextureFramebuffer&) = delete;

    /// The framebuffer drawing into `texture`, made now if there is none in
    /// the current context; 0 with one log line when it cannot be made.
    std::uint32_t ensureFor(const Texture2D& texture);
    /// The framebuffer of the current context, or 0.
    std::uint32_t name() const;

private:
    void destroy();

    std::uint32_t m_name = 0;
    std::uint64_t m_generation = 0; ///< context generation m_name belongs to
};

} // namespace engine
