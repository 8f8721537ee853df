#pragma once
// HeadlessGLContext: an off-screen GL ES 2 context on Mesa's surfaceless EGL platform.

#include "engine/render/GLContext.hpp"

#include <memory>

namespace engine {

/// A GL ES 2 context with no display, rendering into an FBO of the surface
/// size; used by tests, benchmarks and the headless driver. Falls back to a
/// pbuffer on the default display where the surfaceless platform is missing.
class HeadlessGLContext : public GLContext {
public:
    /// A current context with a `width` x `height` pixel window target, or
    /// null (with a "GL:" log line) when EGL cannot provide one.
    static std::unique_ptr<HeadlessGLContext> create(int width, int height);
    ~HeadlessGLContext() override;

    bool makeCurrent() override;
    void present() override {}
    std::uint32_t windowFramebuffer() const override { return m_fbo; }
    int pixelWidth() const override { return m_width; }
    int pixelHeight() const override { return m_height; }

    /// The surface changes to `width` x `height` pixels (a window resize): the
    /// window framebuffer is made anew at that size, cleared to black. False
    /// (size kept) for a bad size or without a context.
    bool resize(int width, int height);

    /// Destroys the context, and with it every GL object, the way Android
    /// drops it in the background. Nothing may draw until recreate().
    void destroyContext();
    /// A fresh current context of the same size after destroyContext().
    bool recreate();
    /// Whether a context exists now.
    bool isAlive() const { return m_context != nullptr; }

private:
    HeadlessGLContext() = default;
    bool createContext();
    bool createWindowTarget();

    void* m_display = nullptr;
    void* m_config = nullptr;
    void* m_context = nullptr;
    void* m_surface = nullptr; ///< 1x1 pbuffer where surfaceless contexts are unsupported
    std::uint32_t m_fbo = 0;
    std::uint32_t m_colorTexture = 0;
    int m_width = 0;
    int m_height = 0;
};

} // namespace engine
