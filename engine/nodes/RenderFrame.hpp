#pragma once
// RenderFrame: wires the renderer to the Director (frame drawing, screenshots, lost context).

#include <cstddef>
#include <string>

namespace engine {

class Director;
class GLContext;
class Renderer;

/// The glue between the frame loop and the renderer, shared by every host.
class RenderFrame {
public:
    /// Notification posted once the GL resources are back after a lost context.
    static constexpr const char* kComeToForeground = "event_come_to_foreground";

    /// Sets the director's draw hook: render the waiting captures
    /// (FrameCapture), point the window target at `context`'s framebuffer
    /// (pixel size of the surface, the director's window in points), clear to black, visit the running scene, flush, count draw
    /// calls, present. `context` and `renderer` must outlive the hook.
    static void install(Director& director, Renderer& renderer, GLContext& context);
    /// Points the renderer's window target at `context` with the director's window size.
    static void bindWindow(Director& director, Renderer& renderer, GLContext& context);
    /// What the user sees, as a PNG without alpha at `fullPath`: the running
    /// scene drawn off screen at the window's pixel size. False with a log line.
    static bool saveScreenshot(Director& director, Renderer& renderer, const std::string& fullPath);
    /// After the host made a new context current: rebuild programs and every
    /// texture (render textures from their kept copies), restore the GL
    /// defaults, then post "event_come_to_foreground".
    static bool recoverLostContext(Renderer& renderer);

    /// GPU memory the engine holds now: the texture cache's pictures and every
    /// render target (pooled ones included), 4 bytes a texel.
    struct GpuBytes {
        std::size_t textures = 0;
        std::size_t targets = 0;
    };
    static GpuBytes gpuBytes();
};

} // namespace engine
