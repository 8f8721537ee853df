#include "engine/platform/AppRunner.hpp"

#include "engine/assets/FileUtils.hpp"
#include "engine/base/AutoreleasePool.hpp"
#include "engine/base/HeapPolicy.hpp"
#include "engine/base/Log.hpp"
#include "engine/nodes/FrameCapture.hpp"
#include "engine/nodes/RenderFrame.hpp"
#include "engine/nodes/RenderTexture.hpp"
#include "engine/render/GLContext.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/TextureCache.hpp"
#include "engine/core/scene/Director.hpp"
#include "engine/core/scene/Scene.hpp"

namespace engine {

namespace {

/// Milliseconds per frame spent turning decoded pictures into textures.
constexpr double kUploadSliceMs = 4.0;

double millisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

AppRunner::AppRunner(Factory factory) : m_factory(std::move(factory)) {}

AppRunner::~AppRunner() {
    Director* director = Director::getInstance();
    director->setDrawHook({});
    // The scenes hold textures of this renderer's context: drop them while it
    // lives, including scenes only the autorelease pool still holds.
    if (m_app) director->end();
    FrameCapture::dropPending();
    m_app.reset();
    AutoreleasePool::current().drain();
    if (m_renderer && m_context && m_context->makeCurrent()) m_renderer->shutdown();
}

bool AppRunner::surfaceCreated(GLContext& context, int widthPixels, int heightPixels) {
    if (widthPixels <= 0 || heightPixels <= 0) {
        log("PLATFORM", "surface %dx%d ignored: both sides must be positive", widthPixels, heightPixels);
        return false;
    }
    if (!m_renderer) return launch(context, widthPixels, heightPixels);
    return recover(context, widthPixels, heightPixels);
}

bool AppRunner::launch(GLContext& context, int widthPixels, int heightPixels) {
    m_context = &context;
    HeapPolicy::keepBigBlocksApart();
    m_renderer = std::make_unique<Renderer>();
    if (!m_renderer->init()) {
        log("PLATFORM", "cannot start: the renderer did not initialise");
        m_renderer.reset();
        return false;
    }
    m_app = m_factory ? m_factory() : nullptr;
    if (!m_app) {
        log("PLATFORM", "cannot start: no application");
        return false;
    }
    Director* director = Director::getInstance();
    director->setDesignWidth(m_app->designWidth());
    director->setFrameSize(float(widthPixels), float(heightPixels));
    director->setDrawHook([this](Scene* running) { drawScene(running); });
    applyWindowTarget();
    if (!m_app->applicationDidFinishLaunching()) {
        log("PLATFORM", "cannot start: the application did not launch");
        return false;
    }
    return true;
}

bool AppRunner::recover(GLContext& context, int widthPixels, int heightPixels) {
    m_context = &context;
    const bool recovered = RenderFrame::recoverLostContext(*m_renderer);
    surfaceResized(widthPixels, heightPixels);
    return recovered;
}

void AppRunner::surfaceResized(int widthPixels, int heightPixels) {
    if (widthPixels <= 0 || heightPixels <= 0) return;
    Director* director = Director::getInstance();
    // Before the launch the design is not set yet: the launch derives it from this size.
    if (m_app)
        director->resizeFrame(float(widthPixels), float(heightPixels));
    else
        director->setFrameSize(float(widthPixels), float(heightPixels));
    if (m_renderer && m_context) applyWindowTarget();
}

void AppRunner::safeAreaChanged(int left, int top, int right, int bottom) {
    Director::getInstance()->setSafeInsets(SafeInsets{left, top, right, bottom});
    if (m_renderer && m_context) applyWindowTarget();
}

// The window target shows the whole surface: its points start at the
// surface's lower-left corner and the scene is drawn shifted by the margin, so
// a background reaching past the box fills the margins (drawScene).
void AppRunner::applyWindowTarget() {
    Director* director = Director::getInstance();
    FileUtils::instance().setContentScaleFactor(director->getContentScaleFactor());
    m_renderer->setWindowTarget(m_context->windowFramebuffer(), m_context->pixelWidth(),
                                m_context->pixelHeight(), director->getVisibleSize());
    m_targetFitGeneration = director->getFitGeneration();
}

void AppRunner::drawFrame() {
    m_lastTiming = {};
    if (!m_app || !m_context || !m_context->makeCurrent()) return;
    m_lastTiming.eventMs = m_eventMs;
    m_eventMs = 0.0;
    m_frameStart = std::chrono::steady_clock::now();
    // Pictures decoded ahead of the next scene become textures a slice at a time.
    TextureCache::instance().uploadPreloaded(kUploadSliceMs);
    Director::getInstance()->mainLoop();
    m_context->present();
}

void AppRunner::runEvent(const std::function<void()>& callback) {
    const auto start = std::chrono::steady_clock::now();
    callback();
    if (m_finishEachFrame && m_renderer && m_context && m_context->makeCurrent()) m_renderer->finish();
    m_eventMs += millisecondsSince(start);
}

void AppRunner::redraw() {
    if (!m_renderer || !m_context || !m_context->makeCurrent()) return;
    const FrameTiming kept = m_lastTiming;
    m_frameStart = std::chrono::steady_clock::now();
    Director::getInstance()->drawScene();
    m_context->present();
    m_lastTiming = kept;
}

void AppRunner::drawScene(Scene* running) {
    auto drawStart = std::chrono::steady_clock::now();
    m_lastTiming.updateMs = std::chrono::duration<double, std::milli>(drawStart - m_frameStart).count();
    Renderer& renderer = *m_renderer;
    Director* director = Director::getInstance();
    // A scene change this frame may have brought a box of another shape.
    if (m_context && director->getFitGeneration() != m_targetFitGeneration) applyWindowTarget();
    renderer.beginFrame();
    FrameCapture::renderPending(renderer);
    renderer.bindWindowTarget();
    renderer.clear(Color4F(0.0f, 0.0f, 0.0f, 1.0f));
    // Dialogs and notices sit in the box like the scene under them.
    const Vec2 origin = director->getVisibleOrigin();
    const AffineTransform inBox = AffineTransform::identity().translated(-origin.x, -origin.y);
    if (running) running->visit(renderer, inBox);
    director->drawOverlays(renderer, inBox);
    if (m_overlay) m_overlay(renderer);
    renderer.endFrame();
    if (m_finishEachFrame) renderer.finish();
    // Counted in the frame's draw time: it is main-thread work of this frame.
    m_purge.frameDrawn(running);
    m_lastTiming.drawMs = millisecondsSince(drawStart);
    m_lastTiming.overdraw = renderer.overdrawLastFrame();
    m_lastTiming.drawn = true;
}

void AppRunner::enterBackground() {
    if (!m_app || m_inBackground) return;
    m_inBackground = true;
    if (m_renderer && m_context && m_context->makeCurrent()) {
        const int kept = RenderTexture::keepContentsForContextLoss();
        if (kept > 0) logInfo("PLATFORM", "kept %d render texture(s) for a lost context", kept);
    }
    m_app->applicationDidEnterBackground();
}

void AppRunner::enterForeground() {
    if (!m_app || !m_inBackground) return;
    m_inBackground = false;
    m_app->applicationWillEnterForeground();
}

} // namespace engine
