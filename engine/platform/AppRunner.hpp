#pragma once
// AppRunner: the host-side surface entry and frame loop around one Application.

#include "engine/nodes/SceneChangePurge.hpp"
#include "engine/platform/Application.hpp"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

namespace engine {

class GLContext;
class Renderer;
class Scene;

/// Wall-clock cost of the latest drawFrame().
struct FrameTiming {
    double updateMs = 0.0; ///< milliseconds from the frame's start to the start of drawing
    double drawMs = 0.0;   ///< milliseconds drawing, to completion when finishEachFrame is on
    double eventMs = 0.0;  ///< milliseconds in input and platform callbacks since the previous frame (see runEvent)
    double overdraw = 0.0; ///< pixels drawn since the previous frame, in screens
    bool drawn = false;    ///< false when the frame loop is stopped (background)
};

/// What every host does with its application, in one place: the
/// surface-created entry, frames, background/foreground. The host owns the GL
/// context and feeds input to the Director itself.
class AppRunner {
public:
    /// Builds the application on the first surface (called once).
    using Factory = std::function<std::unique_ptr<Application>()>;

    explicit AppRunner(Factory factory);
    /// Ends the Director (every scene exited and released, the autorelease pool
    /// drained) and frees the renderer's GL objects; the context must still be alive.
    ~AppRunner();
    AppRunner(const AppRunner&) = delete;
    AppRunner& operator=(const AppRunner&) = delete;

    /// Surface created, `context` current, size in pixels. First call: the
    /// renderer is built on `context`, the application is created, the
    /// Director takes its design width and the frame size, and the
    /// application is launched; false when any step fails. Later
    /// calls (the context was lost and made anew): the renderer recovers (GL
    /// state, shaders, defaults, every texture), "event_come_to_foreground" is
    /// posted, the window target follows the new surface; the application is
    /// not called.
    bool surfaceCreated(GLContext& context, int widthPixels, int heightPixels);
    /// The surface changed size (a resized or full-screen window, Android's
    /// surface change, a rotation or fold): the running scene keeps its box,
    /// fitted whole and centred into the new surface, its backgrounds filling
    /// the margins; the next scene built lays out in the new shape
    /// (Director::resizeFrame, ViewportFit). Touches must be mapped with
    /// Director::convertFramePixelsToGL. The GL context must already report
    /// the new pixel size.
    void surfaceResized(int widthPixels, int heightPixels);
    /// Margins of the surface (pixels, each >= 0) that the laid-out box must
    /// keep clear of: a display cutout, rounded corners, bars drawn over the
    /// app. Backgrounds still fill the whole surface. Applied like a resize:
    /// the running scene is refitted, the next scene lays out in the shape
    /// left between the margins (Director::setSafeInsets).
    void safeAreaChanged(int left, int top, int right, int bottom);
    /// One frame of the Director (update, scene change, draw) into the window target.
    void drawFrame();
    /// Draws the running scene again without advancing time (a window that
    /// was uncovered, a screenshot before the first frame).
    void redraw();
    /// Runs an input or platform callback and adds its time (to completion of
    /// its GL work when finishEachFrame is on) to the next frame's eventMs:
    /// touch handlers run between frames, and a frame's cost is all three.
    void runEvent(const std::function<void()>& callback);
    /// Takes the CPU copies of changed render textures (the context may go
    /// while paused), then calls applicationDidEnterBackground; once, repeated
    /// calls are ignored.
    void enterBackground();
    /// Calls applicationWillEnterForeground after a background; otherwise ignored.
    void enterForeground();

    /// Whether the application has launched.
    bool isLaunched() const { return m_app != nullptr; }
    /// Whether the app is in the background now.
    bool isInBackground() const { return m_inBackground; }
    /// The application, or null before the first surface.
    Application* application() const { return m_app.get(); }
    /// The renderer of the current context, or null before the first surface.
    Renderer* renderer() const { return m_renderer.get(); }
    /// Drawn after the running scene each frame (the host's overlays), or empty.
    void setOverlayDraw(std::function<void(Renderer&)> draw) { m_overlay = std::move(draw); }
    /// Waits for the GPU at the end of each draw so drawMs is the whole cost; off.
    void setFinishEachFrame(bool finish) { m_finishEachFrame = finish; }
    /// Timing of the latest drawFrame().
    const FrameTiming& lastTiming() const { return m_lastTiming; }

private:
    bool launch(GLContext& context, int widthPixels, int heightPixels);
    bool recover(GLContext& context, int widthPixels, int heightPixels);
    void applyWindowTarget();
    void drawScene(Scene* running);

    Factory m_factory;
    std::unique_ptr<Application> m_app;
    std::unique_ptr<Renderer> m_renderer;
    GLContext* m_context = nullptr;
    std::function<void(Renderer&)> m_overlay;
    bool m_inBackground = false;
    bool m_finishEachFrame = false;
    std::uint64_t m_targetFitGeneration = 0; ///< the fit the window target was set from
    SceneChangePurge m_purge;
    FrameTiming m_lastTiming;
    double m_eventMs = 0.0; ///< callbacks since the last frame
    std::chrono::steady_clock::time_point m_frameStart;
};

} // namespace engine
