#pragma once
// SurfaceViewContext: the GL context of the Android GL surface view, as the engine sees it.

#include "engine/render/GLContext.hpp"

/// GLSurfaceView creates the EGL context and window surface, makes them
/// current on its GL thread before any entry point runs and swaps the
/// buffers after each frame. So the engine draws straight into the window's
/// framebuffer 0; there is nothing to make current or present here.
class SurfaceViewContext : public engine::GLContext {
  public:
    /// The surface's size in pixels, as the renderer callback reported it.
    void setSize(int width, int height) {
        m_width = width;
        m_height = height;
    }
    bool makeCurrent() override { return true; }
    void present() override {}
    std::uint32_t windowFramebuffer() const override { return 0; }
    int pixelWidth() const override { return m_width; }
    int pixelHeight() const override { return m_height; }

  private:
    int m_width = 0;
    int m_height = 0;
};
