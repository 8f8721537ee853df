#pragma once
// GLContext: the GL ES 2 context and default render target a host provides.

#include <cstdint>

namespace engine {

/// What the renderer needs from whoever owns the GL context: the headless
/// EGL context here, the SDL2 window on the desktop, the GL surface view on
/// Android. Implementations live with their hosts; only the headless one is
/// part of the engine.
class GLContext {
public:
    virtual ~GLContext() = default;

    /// Makes the context current on this thread; false when it is gone.
    virtual bool makeCurrent() = 0;
    /// Shows the finished frame (a no-op off screen).
    virtual void present() = 0;
    /// The framebuffer that is "the screen": 0 for a window, an FBO headless.
    virtual std::uint32_t windowFramebuffer() const = 0;
    /// Surface size in device pixels.
    virtual int pixelWidth() const = 0;
    virtual int pixelHeight() const = 0;
};

} // namespace engine
