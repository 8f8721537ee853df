#pragma once
// Director: the scene stack, the frame loop, the window in points and the input entry points.

#include "engine/core/actions/ActionManager.hpp"
#include "engine/base/AffineTransform.hpp"
#include "engine/base/RefPtr.hpp"
#include "engine/base/Size.hpp"
#include "engine/base/Vec2.hpp"
#include "engine/base/ViewportFit.hpp"
#include "engine/core/input/Acceleration.hpp"
#include "engine/core/input/Accelerometer.hpp"
#include "engine/core/input/KeypadDispatcher.hpp"
#include "engine/core/input/TouchDispatcher.hpp"
#include "engine/core/schedule/Scheduler.hpp"

#include <chrono>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace engine {

class Overlay;
class Renderer;
class Scene;
class TransitionScene;

/// Process-wide owner of the running scene and of the scheduler, action
/// manager and input dispatchers.
///
/// Scene changes requested during a frame (runWithScene, replaceScene,
/// pushScene, popScene, finishTransition) are applied by the next mainLoop,
/// after the scheduler and before drawing, so a callback may change the scene
/// safely. A replaced or popped scene is exited (onExitTransitionDidStart,
/// onExit), cleaned up (actions and timers stopped) and released; a scene
/// covered by pushScene is exited without cleanup and re-entered on pop.
///
/// Transitions: replaceScene(transition), where the transition is a
/// TransitionScene holding the incoming scene. When applied, the outgoing
/// scene gets onExitTransitionDidStart but keeps running (the Director holds
/// it as getTransitionOutScene()), the incoming scene gets onEnter, then the
/// transition is entered and becomes the running scene; touches are ignored
/// while it runs. The transition animates and draws both scenes, then calls
/// finishTransition(): at the next scene change point the outgoing scene is
/// exited, cleaned up and released, the transition is exited, cleaned up and
/// released, and the incoming scene (entered once, never re-entered) takes its
/// place on the stack and gets onEnterTransitionDidFinish. Any other scene
/// change requested while a transition runs completes the transition first.
class Director {
public:
    /// The single director (never destroyed: nodes may outlive static destruction).
    static Director* getInstance();

    // --- window --------------------------------------------------------------
    /// Surface size in pixels at launch; also applies the game's design
    /// resolution: the box ViewportFit::shapeFor gives this surface (the
    /// design width wide, width x height / width high within the shapes the
    /// layouts are made for).
    void setFrameSize(float widthPixels, float heightPixels);
    /// Points across every scene's box. The application gives it once
    /// (Application::designWidth, which AppRunner passes here before the
    /// launch); the box is derived again at once. Until it is given (a tool
    /// or test without an application) a point is one pixel of the safe part
    /// of the surface. Not positive: ignored with a log line.
    void setDesignWidth(float points);
    /// The width given by setDesignWidth, or 0 when none has been.
    float getDesignWidth() const { return m_designWidth; }
    /// The surface changed size while the game runs (a resized or full-screen
    /// window, an Android surface that turns, folds or shares the screen).
    /// The running scene keeps its box, fitted whole into the new surface,
    /// with the visible area around it growing so its backgrounds fill the
    /// margins; the next scene built lays out in the new surface's shape
    /// (getWinSize() changes when that scene's init runs). Every host's resize
    /// goes through here (AppRunner::surfaceResized).
    void resizeFrame(float widthPixels, float heightPixels);
    /// Margins of the surface the box must keep clear of (surface pixels,
    /// each >= 0; negative values count as 0); applied like a resize.
    void setSafeInsets(const SafeInsets& insets);
    const SafeInsets& getSafeInsets() const { return m_safeInsets; }
    /// Surface size in pixels; (320, 480) until set.
    const Size& getFrameSize() const { return m_frameSize; }
    /// Design size in points, fitted whole into the surface with one uniform
    /// scale (the smaller of frame width / width and frame height / height)
    /// and centred; a design of the frame's aspect ratio fills the surface.
    void setDesignResolutionSize(float width, float height);
    /// Window in points for the scene built last (its box): the design width
    /// by design width x h/w of the surface's shape when the scene was built.
    const Size& getWinSize() const { return m_winSize; }
    /// Everything the surface shows of the displayed scene, in its points:
    /// the box plus the margins around it. Backgrounds cover this.
    Size getVisibleSize() const { return m_fit.visibleSize(); }
    /// Lower-left corner of the visible area (<= 0 where a margin shows).
    Vec2 getVisibleOrigin() const { return m_fit.visibleOrigin(); }
    /// Bumped whenever the fit changes (resize, insets, another scene's box
    /// on screen), so a node that covers the visible area knows to refit.
    std::uint64_t getFitGeneration() const { return m_fitGeneration; }
    /// Window in pixels (points × content scale factor).
    Size getWinSizeInPixels() const;
    /// Pixels per point of the fit.
    float getContentScaleFactor() const { return m_contentScale; }
    /// Where the displayed scene's box sits in the surface: the drawing and
    /// the touch mapping.
    const ViewportFit& getViewportFit() const { return m_fit; }
    /// Maps the points of a box of `design` (a scene built for another shape)
    /// onto the displayed box's points, so that box shows whole and centred
    /// as the fit would show it: a transition draws its outgoing scene so.
    AffineTransform placementOf(const Size& design) const;
    /// Called by Scene::init: a scene being built takes the shape of the
    /// surface as it is now (after a resize, rotation or new insets).
    void adoptSurfaceShape();
    /// Surface pixels, origin top-left, y down (a touch, a mouse click) ->
    /// window points, origin bottom-left, through the fit; a point in a
    /// margin lies outside the box, and a touch that starts there is ignored.
    Vec2 convertFramePixelsToGL(float xPixels, float yPixels) const;
    /// View coordinates (origin top-left, y down) -> GL points (origin bottom-left).
    Vec2 convertToGL(const Vec2& viewPoint) const;
    /// GL points -> view coordinates.
    Vec2 convertToUI(const Vec2& glPoint) const;

    // --- frame loop ----------------------------------------------------------
    /// Seconds per frame the host aims for; 1/60.
    void setAnimationInterval(double seconds);
    double getAnimationInterval() const { return m_animationInterval; }
    /// Fixed clock: every frame advances exactly the animation interval (1/60 s
    /// by default; the headless default). Otherwise the real elapsed time is used.
    void setFixedClock(bool fixed);
    bool isFixedClock() const { return m_fixedClock; }
    /// Stops / restarts the frame loop; a stopped director's mainLoop does nothing.
    void stopAnimation() { m_animating = false; }
    void startAnimation();
    bool isAnimating() const { return m_animating; }
    /// One frame: dt, a scene factory asked for, scheduler (and actions),
    /// pending scene change, draw hook, after-frame calls, autorelease pool.
    void mainLoop();
    /// Runs `call` once when this frame's drawing is over (the next frame's,
    /// when asked for outside a frame or by another after-frame call): how
    /// work prepared in the draw pass reaches the game outside drawing.
    /// Dropped by end().
    void callAfterFrame(std::function<void()> call);
    /// Calls the draw hook with the running scene (possibly null).
    void drawScene();
    /// Called by drawScene; the renderer visits the scene from here.
    void setDrawHook(std::function<void(Scene* running)> hook) { m_drawHook = std::move(hook); }
    /// dt of the latest frame, seconds.
    float getDeltaTime() const { return m_deltaTime; }
    /// Frames run and their summed dt since start (or end()).
    std::uint64_t getTotalFrames() const { return m_totalFrames; }
    double getTotalTime() const { return m_totalTime; }

    // --- scenes --------------------------------------------------------------
    /// First scene (entered at the next frame). With a scene already running it acts as replaceScene.
    void runWithScene(Scene* scene);
    /// Replaces the top of the stack.
    void replaceScene(Scene* scene);
    /// Covers the running scene with `scene`.
    void pushScene(Scene* scene);
    /// Returns to the scene below; ignored (logged) with a single scene.
    void popScene();
    /// Builds the scene that replaces the top of the stack (or covers it,
    /// for pushSceneWith) at the start of the next frame, outside any touch,
    /// key or timer callback, so a tap only records the request. Held as
    /// replaceScene and pushScene are: the first change asked for in a frame
    /// wins, a later one is dropped with a log line, and the leaving scene
    /// takes no input until the new one runs. The factory runs once; a null
    /// scene from it cancels the change (logged). With no scene yet it acts
    /// as runWithScene. The built scene is applied in the frame it is built.
    void replaceSceneWith(std::function<Scene*()> factory);
    void pushSceneWith(std::function<Scene*()> factory);
    /// Called by a running TransitionScene when its animation is over.
    void finishTransition();
    /// Whether a scene change has been asked for and not applied yet. Until
    /// it is, the leaving scene takes no touch or key (see
    /// TouchDispatcher::setWithholding), so a second button pressed in the
    /// same frame cannot act on a scene that is on its way out.
    bool isSceneChangePending() const { return m_nextScene != nullptr || m_sceneFactory != nullptr; }
    /// Scene being shown (a transition while one runs), or null.
    Scene* getRunningScene() const { return m_runningScene.get(); }
    /// Outgoing scene of the running transition, or null.
    Scene* getTransitionOutScene() const { return m_transitionOut.get(); }
    /// The stack, bottom first (the top is the scene about to run or running).
    std::vector<Scene*> getSceneStack() const;
    /// Exits, cleans up and releases every scene; clears timers, actions and
    /// input registrations and resets the frame counters (shutdown, tests).
    void end();

    // --- input ---------------------------------------------------------------
    Scheduler* getScheduler() { return &m_scheduler; }
    ActionManager* getActionManager() { return &m_actionManager; }
    TouchDispatcher* getTouchDispatcher() { return &m_touchDispatcher; }
    KeypadDispatcher* getKeypadDispatcher() { return &m_keypadDispatcher; }
    Accelerometer* getAccelerometer() { return &m_accelerometer; }
    /// Host touch entry points (window points, origin bottom-left); dropped
    /// while a transition runs. A touch that begins outside the displayed
    /// box (in a margin) is ignored, and so are its later events.
    void handleTouchesBegin(std::span<const int> ids, std::span<const Vec2> points);
    void handleTouchesMove(std::span<const int> ids, std::span<const Vec2> points);
    void handleTouchesEnd(std::span<const int> ids, std::span<const Vec2> points);
    void handleTouchesCancel(std::span<const int> ids, std::span<const Vec2> points);
    /// Host key entry points; under a modal overlay the back key is the
    /// overlay's and the menu key is dropped.
    void handleKeyBack();
    void handleKeyMenu();
    /// Host accelerometer entry point; not heard under a modal overlay.
    void handleAcceleration(const Acceleration& sample);

    // --- overlays ------------------------------------------------------------
    /// Shows `overlay` above the running scene and every overlay shown before
    /// (see Overlay): it is retained and entered now. A modal one takes the
    /// input from the next event on, and the scene's fingers held now are
    /// cancelled. Showing one already shown does nothing.
    void showOverlay(Overlay* overlay);
    /// Exits, cleans up and releases `overlay`; unknown ones are ignored.
    void removeOverlay(Overlay* overlay);
    /// The overlays shown, bottom first.
    std::vector<Overlay*> getOverlays() const;
    /// The topmost modal overlay, which takes the input, or null.
    Overlay* getModalOverlay() const;
    /// Draws the overlays, bottom first, through `inBox` (the map from box
    /// points to the window target, as the running scene is drawn); hosts
    /// call it after the running scene.
    void drawOverlays(Renderer& renderer, const AffineTransform& inBox = AffineTransform::identity());

private:
    Director();
    void applyFit();
    Size shapeOfSurface() const;
    Size displayedDesign() const;
    float computeDeltaTime();
    bool touchesBlocked() const;
    void forwardTouches(std::span<const int> ids, std::span<const Vec2> points, int phase,
                        void (TouchDispatcher::*deliver)(std::span<const int>, std::span<const Vec2>));
    void setNextScene();
    void requestFactory(std::function<Scene*()> factory, bool push, const char* request);
    void buildRequestedScene();
    void runAfterFrameCalls();
    void startTransition(TransitionScene* transition);
    void completeTransition();
    void exitAndCleanup(Scene* scene, bool cleanup);
    void withholdInput(bool withhold);
    /// Whether a change may be asked for now; one already waiting wins, whatever asked for either.
    bool acceptChange(const char* request);
    bool routeToOverlay(int phase, std::span<const int> ids, std::span<const Vec2> points);

    Scheduler m_scheduler;
    ActionManager m_actionManager;
    TouchDispatcher m_touchDispatcher;
    KeypadDispatcher m_keypadDispatcher;
    Accelerometer m_accelerometer;

    std::vector<RefPtr<Scene>> m_sceneStack;
    RefPtr<Scene> m_runningScene;
    RefPtr<Scene> m_nextScene;
    RefPtr<Scene> m_transitionOut;
    std::function<Scene*()> m_sceneFactory; ///< a change asked for by factory, built at the next frame's start
    bool m_factoryPushes = false;
    std::vector<std::function<void()>> m_afterFrame;
    std::vector<RefPtr<Overlay>> m_overlays;
    bool m_sendCleanupToScene = false;
    bool m_finishTransition = false;
    bool m_changeAsked = false; ///< a replace, push or pop waits for the next frame

    float m_designWidth = 0.0f; ///< points; 0 until the application gives it
    Size m_frameSize{320.0f, 480.0f};
    Size m_winSize{320.0f, 480.0f};
    SafeInsets m_safeInsets;
    bool m_shapePending = false; ///< the surface changed since the last scene was built
    std::uint64_t m_fitGeneration = 0;
    float m_contentScale = 1.0f;
    ViewportFit m_fit;
    double m_animationInterval = 1.0 / 60.0;
    bool m_fixedClock = true;
    bool m_animating = true;
    bool m_hasLastTime = false;
    std::chrono::steady_clock::time_point m_lastTime;
    float m_deltaTime = 0.0f;
    std::uint64_t m_totalFrames = 0;
    double m_totalTime = 0.0;
    std::function<void(Scene*)> m_drawHook;
    std::vector<int> m_touchesInMargin; ///< ids of touches that began outside the box
};

} // namespace engine
