#include "engine/core/scene/Director.hpp"

#include "engine/base/AutoreleasePool.hpp"
#include "engine/base/Log.hpp"
#include "engine/core/scene/Overlay.hpp"
#include "engine/core/scene/Scene.hpp"
#include "engine/core/scene/TransitionScene.hpp"

#include <algorithm>

namespace engine {

Director* Director::getInstance() {
    static Director* s_director = new Director();
    return s_director;
}

Director::Director() {
    m_scheduler.setActionManager(&m_actionManager);
    setFrameSize(320.0f, 480.0f);
}

// --- window ------------------------------------------------------------------

void Director::setFrameSize(float widthPixels, float heightPixels) {
    if (!(widthPixels > 0.0f) || !(heightPixels > 0.0f)) {
        log("DIRECTOR", "frame size %gx%g ignored: both must be positive", widthPixels, heightPixels);
        return;
    }
    m_frameSize = Size(widthPixels, heightPixels);
    m_shapePending = false;
    const Size shape = shapeOfSurface();
    setDesignResolutionSize(shape.width, shape.height);
}

void Director::setDesignWidth(float points) {
    if (!(points > 0.0f)) {
        log("DIRECTOR", "design width %g ignored: must be positive", points);
        return;
    }
    m_designWidth = points;
    m_shapePending = false;
    const Size shape = shapeOfSurface();
    setDesignResolutionSize(shape.width, shape.height);
}

Size Director::shapeOfSurface() const {
    const float width = m_designWidth > 0.0f ? m_designWidth : ViewportFit::safeWidth(m_frameSize, m_safeInsets);
    return ViewportFit::shapeFor(m_frameSize, width, m_safeInsets);
}

void Director::resizeFrame(float widthPixels, float heightPixels) {
    if (!(widthPixels > 0.0f) || !(heightPixels > 0.0f)) {
        log("DIRECTOR", "frame size %gx%g ignored: both must be positive", widthPixels, heightPixels);
        return;
    }
    m_frameSize = Size(widthPixels, heightPixels);
    m_shapePending = true;
    applyFit();
}

void Director::setSafeInsets(const SafeInsets& insets) {
    m_safeInsets = SafeInsets{std::max(0, insets.left), std::max(0, insets.top), std::max(0, insets.right),
                              std::max(0, insets.bottom)};
    m_shapePending = true;
    applyFit();
}

void Director::adoptSurfaceShape() {
    if (!m_shapePending) return;
    m_shapePending = false;
    m_winSize = shapeOfSurface();
    // The scene on screen keeps its own box until it is replaced.
    applyFit();
}

void Director::setDesignResolutionSize(float width, float height) {
    if (!(width > 0.0f) || !(height > 0.0f)) {
        log("DIRECTOR", "design size %gx%g ignored: both must be positive", width, height);
        return;
    }
    m_winSize = Size(width, height);
    applyFit();
}

// The box on screen is the one the displayed scene was built for: a scene
// keeps its layout through a resize, and the next one brings its own.
Size Director::displayedDesign() const {
    if (m_runningScene) {
        const Size& built = m_runningScene->getContentSize();
        if (built.width > 0.0f && built.height > 0.0f) return built;
    }
    return m_winSize;
}

void Director::applyFit() {
    const ViewportFit fit(displayedDesign(), m_frameSize, m_safeInsets);
    if (fit.box() == m_fit.box() && fit.design() == m_fit.design() && fit.surfaceWidth() == m_fit.surfaceWidth() &&
        fit.surfaceHeight() == m_fit.surfaceHeight() && m_fitGeneration > 0)
        return;
    m_fit = fit;
    m_contentScale = m_fit.scale();
    ++m_fitGeneration;
}

AffineTransform Director::placementOf(const Size& design) const {
    if (!(design.width > 0.0f) || !(design.height > 0.0f) || design == m_fit.design()) return AffineTransform::identity();
    const ViewportFit other(design, m_frameSize, m_safeInsets);
    const PixelRect& from = other.box();
    const PixelRect& to = m_fit.box();
    const float pointsPerPixelX = m_fit.design().width / float(to.width);
    const float pointsPerPixelY = m_fit.design().height / float(to.height);
    AffineTransform map;
    map.a = float(from.width) / design.width * pointsPerPixelX;
    map.d = float(from.height) / design.height * pointsPerPixelY;
    map.tx = float(from.x - to.x) * pointsPerPixelX;
    map.ty = float(from.y - to.y) * pointsPerPixelY;
    return map;
}

Vec2 Director::convertFramePixelsToGL(float xPixels, float yPixels) const {
    return m_fit.viewToPoints({xPixels, yPixels});
}

Size Director::getWinSizeInPixels() const { return m_winSize * m_contentScale; }

Vec2 Director::convertToGL(const Vec2& viewPoint) const {
    return {viewPoint.x, m_fit.design().height - viewPoint.y};
}

Vec2 Director::convertToUI(const Vec2& glPoint) const { return {glPoint.x, m_fit.design().height - glPoint.y}; }

// --- frame loop --------------------------------------------------------------

void Director::setAnimationInterval(double seconds) {
    if (!(seconds > 0.0)) {
        log("DIRECTOR", "animation interval %g ignored: must be positive", seconds);
        return;
    }
    m_animationInterval = seconds;
}

void Director::setFixedClock(bool fixed) {
    m_fixedClock = fixed;
    m_hasLastTime = false;
}

void Director::startAnimation() {
    m_animating = true;
    m_hasLastTime = false; // the time spent stopped is not a frame
}

float Director::computeDeltaTime() {
    if (m_fixedClock) return static_cast<float>(m_animationInterval);
    const auto now = std::chrono::steady_clock::now();
    float dt = 0.0f;
    if (m_hasLastTime) dt = std::chrono::duration<float>(now - m_lastTime).count();
    m_lastTime = now;
    m_hasLastTime = true;
    return std::max(dt, 0.0f);
}

void Director::mainLoop() {
    if (!m_animating) return;
    m_deltaTime = computeDeltaTime();
    ++m_totalFrames;
    m_totalTime += m_deltaTime;
    buildRequestedScene();
    m_scheduler.update(m_deltaTime);
    if (m_nextScene || m_finishTransition) {
        setNextScene();
        applyFit(); // the scene now on screen may have been built for another shape
    }
    drawScene();
    runAfterFrameCalls();
    AutoreleasePool::current().drain();
}

void Director::callAfterFrame(std::function<void()> call) {
    if (call) m_afterFrame.push_back(std::move(call));
}

void Director::runAfterFrameCalls() {
    // Calls asked for by these calls wait for the next frame.
    std::vector<std::function<void()>> calls;
    calls.swap(m_afterFrame);
    for (const std::function<void()>& call : calls) call();
}

void Director::drawScene() {
    if (m_drawHook) m_drawHook(m_runningScene.get());
}

// --- scenes ------------------------------------------------------------------

void Director::runWithScene(Scene* scene) {
    if (!scene) {
        log("DIRECTOR", "runWithScene: null scene ignored");
        return;
    }
    if (!m_sceneStack.empty()) {
        replaceScene(scene);
        return;
    }
    m_sceneStack.emplace_back(scene);
    m_nextScene = scene;
    m_sendCleanupToScene = false;
}

void Director::replaceScene(Scene* scene) {
    if (!scene) {
        log("DIRECTOR", "replaceScene: null scene ignored");
        return;
    }
    if (m_sceneStack.empty()) {
        runWithScene(scene);
        return;
    }
    if (!acceptChange("replaceScene")) return;
    m_sceneStack.back() = scene;
    m_nextScene = scene;
    m_sendCleanupToScene = true;
    withholdInput(true);
}

void Director::pushScene(Scene* scene) {
    if (!scene) {
        log("DIRECTOR", "pushScene: null scene ignored");
        return;
    }
    if (!acceptChange("pushScene")) return;
    m_sceneStack.emplace_back(scene);
    m_nextScene = scene;
    m_sendCleanupToScene = false;
    withholdInput(true);
}

void Director::popScene() {
    if (m_sceneStack.size() <= 1) {
        log("DIRECTOR", "popScene: no scene below the running one; ignored");
        return;
    }
    if (!acceptChange("popScene")) return;
    m_sceneStack.pop_back();
    m_nextScene = m_sceneStack.back();
    m_sendCleanupToScene = true;
    withholdInput(true);
}

void Director::replaceSceneWith(std::function<Scene*()> factory) {
    requestFactory(std::move(factory), false, "replaceSceneWith");
}

void Director::pushSceneWith(std::function<Scene*()> factory) {
    requestFactory(std::move(factory), true, "pushSceneWith");
}

void Director::requestFactory(std::function<Scene*()> factory, bool push, const char* request) {
    if (!factory) {
        log("DIRECTOR", "%s: empty factory ignored", request);
        return;
    }
    if (!acceptChange(request)) return;
    m_sceneFactory = std::move(factory);
    m_factoryPushes = push;
    withholdInput(true);
}

// The request holds the frame's one change, so the scene it builds goes in
// without asking again; anything the factory itself asks for is dropped.
void Director::buildRequestedScene() {
    if (!m_sceneFactory) return;
    const std::function<Scene*()> factory = std::move(m_sceneFactory);
    m_sceneFactory = nullptr;
    RefPtr<Scene> scene(factory());
    if (!scene) {
        log("DIRECTOR", "scene factory built no scene; the change is cancelled");
        m_changeAsked = false;
        withholdInput(false);
        return;
    }
    if (m_sceneStack.empty() || m_factoryPushes) {
        m_sceneStack.push_back(scene);
        m_sendCleanupToScene = false;
    } else {
        m_sceneStack.back() = scene;
        m_sendCleanupToScene = true;
    }
    m_nextScene = scene;
}

// A timer, an action and a touch can each ask for a change in one frame; the
// first request holds until it is applied, as a second button's does, so the
// scene a child sees next never depends on the order sources ran in.
bool Director::acceptChange(const char* request) {
    if (!m_changeAsked) {
        m_changeAsked = true;
        return true;
    }
    logInfo("DIRECTOR", "%s: a scene change is already waiting for the next frame; this one is dropped", request);
    return false;
}

void Director::withholdInput(bool withhold) {
    m_touchDispatcher.setWithholding(withhold);
    m_keypadDispatcher.setWithholding(withhold);
}

void Director::finishTransition() {
    if (m_runningScene && m_runningScene->isTransition()) m_finishTransition = true;
}

std::vector<Scene*> Director::getSceneStack() const {
    return std::vector<Scene*>(m_sceneStack.begin(), m_sceneStack.end());
}

void Director::exitAndCleanup(Scene* scene, bool cleanup) {
    if (scene->isRunning()) {
        scene->onExitTransitionDidStart();
        scene->onExit();
    }
    if (cleanup) scene->cleanup();
}

void Director::setNextScene() {
    if (m_finishTransition || (m_runningScene && m_runningScene->isTransition() && m_nextScene)) {
        // Either the transition said it is over, or another change arrived
        // while it ran: in both cases the transition completes first.
        m_finishTransition = false;
        if (m_runningScene && m_runningScene->isTransition()) completeTransition();
    }
    RefPtr<Scene> next = std::move(m_nextScene);
    m_nextScene.reset();
    // A factory asked for in this frame's callbacks is still waiting to be built.
    m_changeAsked = m_sceneFactory != nullptr;
    // Input from the next frame on belongs to the scene that runs then.
    withholdInput(m_changeAsked);
    if (!next || next == m_runningScene) return;
    if (auto* transition = dynamic_cast<TransitionScene*>(next.get())) {
        startTransition(transition);
        return;
    }
    if (RefPtr<Scene> old = std::move(m_runningScene)) {
        m_runningScene.reset();
        exitAndCleanup(old, m_sendCleanupToScene);
        // `old` is released here: a replaced scene is gone before the next one enters.
    }
    m_runningScene = next;
    next->onEnter();
    next->onEnterTransitionDidFinish();
}

void Director::startTransition(TransitionScene* transition) {
    RefPtr<Scene> keep(transition);
    RefPtr<Scene> out = m_runningScene;
    Scene* in = transition->getInScene();
    if (in == out.get()) {
        log("DIRECTOR", "transition to the running scene ignored");
        std::replace(m_sceneStack.begin(), m_sceneStack.end(), RefPtr<Scene>(transition), out);
        return;
    }
    if (out) out->onExitTransitionDidStart();
    m_transitionOut = out;
    m_runningScene = transition;
    if (!in->isRunning()) in->onEnter();
    transition->onEnter();
    transition->onEnterTransitionDidFinish();
}

void Director::completeTransition() {
    RefPtr<Scene> transition = m_runningScene;
    RefPtr<Scene> in = static_cast<TransitionScene*>(transition.get())->getInScene();
    if (RefPtr<Scene> out = std::move(m_transitionOut)) {
        m_transitionOut.reset();
        if (out->isRunning()) out->onExit();
        // A scene still on the stack (pushed over with a transition) keeps its actions.
        const bool onStack = std::find(m_sceneStack.begin(), m_sceneStack.end(), out) != m_sceneStack.end();
        if (!onStack) out->cleanup();
    }
    exitAndCleanup(transition, true);
    auto it = std::find(m_sceneStack.begin(), m_sceneStack.end(), transition);
    if (it != m_sceneStack.end()) {
        *it = in;
        m_runningScene = in;
        in->onEnterTransitionDidFinish();
        return;
    }
    // The transition itself was replaced or popped before it finished: the
    // scene it brought in never becomes the running scene.
    exitAndCleanup(in, true);
    m_runningScene.reset();
}

void Director::end() {
    m_nextScene.reset();
    m_sceneFactory = nullptr;
    m_afterFrame.clear();
    m_changeAsked = false;
    withholdInput(false);
    m_finishTransition = false;
    std::vector<RefPtr<Scene>> scenes(m_sceneStack.begin(), m_sceneStack.end());
    scenes.push_back(m_runningScene);
    scenes.push_back(m_transitionOut);
    if (auto* t = dynamic_cast<TransitionScene*>(m_runningScene.get())) scenes.emplace_back(t->getInScene());
    for (const RefPtr<Scene>& s : scenes) {
        if (s) exitAndCleanup(s, true);
    }
    m_sceneStack.clear();
    m_runningScene.reset();
    m_transitionOut.reset();
    while (!m_overlays.empty()) removeOverlay(m_overlays.back().get());
    m_scheduler.unscheduleAll();
    m_actionManager.removeAllActions();
    m_touchDispatcher.removeAllDelegates();
    m_keypadDispatcher.removeAllDelegates();
    m_accelerometer.setDelegate(nullptr);
    m_touchesInMargin.clear();
    applyFit();
    m_totalFrames = 0;
    m_totalTime = 0.0;
    m_animating = true;
    m_hasLastTime = false;
}

// --- input -------------------------------------------------------------------

bool Director::touchesBlocked() const { return m_runningScene && m_runningScene->isTransition(); }

bool Director::routeToOverlay(int phase, std::span<const int> ids, std::span<const Vec2> points) {
    RefPtr<Overlay> modal(getModalOverlay()); // it may dismiss itself on a lift
    if (!modal) return false;
    for (std::size_t i = 0; i < ids.size() && i < points.size(); ++i)
        modal->routeTouch(static_cast<Overlay::Phase>(phase), ids[i], points[i]);
    return true;
}

void Director::handleTouchesBegin(std::span<const int> ids, std::span<const Vec2> points) {
    forwardTouches(ids, points, int(Overlay::Phase::Began), &TouchDispatcher::handleTouchesBegin);
}

void Director::handleTouchesMove(std::span<const int> ids, std::span<const Vec2> points) {
    forwardTouches(ids, points, int(Overlay::Phase::Moved), &TouchDispatcher::handleTouchesMove);
}

void Director::handleTouchesEnd(std::span<const int> ids, std::span<const Vec2> points) {
    forwardTouches(ids, points, int(Overlay::Phase::Ended), &TouchDispatcher::handleTouchesEnd);
    for (int id : ids) std::erase(m_touchesInMargin, id);
}

void Director::handleTouchesCancel(std::span<const int> ids, std::span<const Vec2> points) {
    forwardTouches(ids, points, int(Overlay::Phase::Cancelled), &TouchDispatcher::handleTouchesCancel);
    for (int id : ids) std::erase(m_touchesInMargin, id);
}

// A finger put down in a margin touches nothing, however it moves later:
// only touches that began inside the box reach a modal overlay or the scene.
void Director::forwardTouches(std::span<const int> ids, std::span<const Vec2> points, int phase,
                              void (TouchDispatcher::*deliver)(std::span<const int>, std::span<const Vec2>)) {
    const bool began = phase == int(Overlay::Phase::Began);
    std::vector<int> keptIds;
    std::vector<Vec2> keptPoints;
    const std::size_t count = std::min(ids.size(), points.size());
    for (std::size_t i = 0; i < count; ++i) {
        const bool inMargin = std::find(m_touchesInMargin.begin(), m_touchesInMargin.end(), ids[i]) !=
                              m_touchesInMargin.end();
        if (began) {
            // A new touch under a known id: whatever it did before is over.
            std::erase(m_touchesInMargin, ids[i]);
            if (!m_fit.boxContains(points[i])) {
                m_touchesInMargin.push_back(ids[i]);
                continue;
            }
        } else if (inMargin) {
            continue;
        }
        keptIds.push_back(ids[i]);
        keptPoints.push_back(points[i]);
    }
    if (keptIds.empty()) return;
    if (routeToOverlay(phase, keptIds, keptPoints)) return;
    if (!touchesBlocked()) (m_touchDispatcher.*deliver)(keptIds, keptPoints);
}

void Director::handleKeyBack() {
    if (RefPtr<Overlay> modal{getModalOverlay()}) {
        modal->overlayKeyBack();
        return;
    }
    m_keypadDispatcher.dispatchKeyBack();
}

void Director::handleKeyMenu() {
    if (!getModalOverlay()) m_keypadDispatcher.dispatchKeyMenu();
}

void Director::handleAcceleration(const Acceleration& sample) {
    if (!getModalOverlay()) m_accelerometer.didAccelerate(sample);
}

// --- overlays ----------------------------------------------------------------

void Director::showOverlay(Overlay* overlay) {
    if (!overlay || overlay->isShown()) return;
    m_overlays.emplace_back(overlay);
    overlay->setShown(true);
    overlay->onEnter();
    overlay->onEnterTransitionDidFinish();
    // A finger the child holds on the scene must not go on acting under the dialog.
    if (overlay->isModal()) m_touchDispatcher.cancelAllTouches();
}

void Director::removeOverlay(Overlay* overlay) {
    auto it = std::find_if(m_overlays.begin(), m_overlays.end(),
                           [overlay](const RefPtr<Overlay>& shown) { return shown.get() == overlay; });
    if (it == m_overlays.end()) return;
    RefPtr<Overlay> keep = *it; // released once it has left
    m_overlays.erase(it);
    keep->setShown(false);
    if (keep->isRunning()) {
        keep->onExitTransitionDidStart();
        keep->onExit();
    }
    keep->cleanup();
}

std::vector<Overlay*> Director::getOverlays() const {
    return std::vector<Overlay*>(m_overlays.begin(), m_overlays.end());
}

Overlay* Director::getModalOverlay() const {
    for (auto it = m_overlays.rbegin(); it != m_overlays.rend(); ++it)
        if ((*it)->isModal()) return it->get();
    return nullptr;
}

void Director::drawOverlays(Renderer& renderer, const AffineTransform& inBox) {
    // A copy: drawing never changes the list, but a visit must not see it move.
    const std::vector<RefPtr<Overlay>> overlays = m_overlays;
    for (const RefPtr<Overlay>& overlay : overlays) overlay->visit(renderer, inBox);
}

} // namespace engine
