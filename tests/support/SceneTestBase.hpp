#pragma once
// SceneTestBase: what every test of real game scenes needs: headless GL, the built resources, recorded platform calls.

#include "engine/assets/FileUtils.hpp"
#include "engine/base/AutoreleasePool.hpp"
#include "engine/base/Log.hpp"
#include "engine/base/LogWatch.hpp"
#include "engine/base/Ref.hpp"
#include "engine/nodes/RenderFrame.hpp"
#include "engine/render/HeadlessGLContext.hpp"
#include "engine/render/PngFileWriter.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/SpriteFrameCache.hpp"
#include "engine/render/TextureCache.hpp"
#include "engine/core/scene/Director.hpp"
#include "engine/core/scene/Scene.hpp"
#include "game/core/app/DesignBox.hpp"
#include "game/core/bridge/GlThreadQueue.hpp"
#include "game/core/bridge/PlatformBridge.hpp"
#include "game/core/bridge/RecordingPlatformBridge.hpp"
#include "game/core/services/GameServices.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace scenetest {

/// One headless context of `Width` x `Height` pixels per test binary; every
/// test gets a fresh director (fixed 1/60 s clock) on that surface, the
/// built resource root, a temporary writable folder, and records platform
/// calls and log lines. Teardown checks that no engine object outlives the
/// test and that no problem line was logged that the test did not declare
/// with expectLog(). Subclasses add their own services through the two hooks.
template <int Width, int Height>
class SceneTestBase : public ::testing::Test {
  public:
    static constexpr int kSurfaceWidth = Width;
    static constexpr int kSurfaceHeight = Height;

  protected:
    void SetUp() override {
        ASSERT_TRUE(std::filesystem::is_directory(CLINIC_RESOURCE_DIR))
            << "no resource root at " CLINIC_RESOURCE_DIR ": build the 'resources' target first";
        if (!contextHolder()) {
            contextHolder() = engine::HeadlessGLContext::create(kSurfaceWidth, kSurfaceHeight);
            ASSERT_TRUE(contextHolder()) << "no headless EGL context (Mesa surfaceless)";
        }
        ASSERT_TRUE(context().makeCurrent());
        m_renderer = std::make_unique<engine::Renderer>();
        ASSERT_TRUE(m_renderer->init());
        makeTempDir();
        m_bridge = std::make_unique<RecordingPlatformBridge>([this](const std::string& line) { m_calls.push_back(line); });
        GameServicesConfig services;
        services.resourceRoot = CLINIC_RESOURCE_DIR;
        services.writableDir = (m_dir / "writable").string();
        services.logSink = [this](const std::string& line) { m_log.push_back(line); };
        services.bridge = m_bridge.get();
        GameServices::install(std::move(services));
        setUpServices();
        useSurface(kSurfaceWidth, kSurfaceHeight);
        engine::AutoreleasePool::current().drain();
        m_liveBefore = engine::Ref::liveObjectCount();
    }

    void TearDown() override {
        director()->end();
        director()->setDrawHook(nullptr);
        director()->startAnimation();
        releaseSharedState();
        engine::AutoreleasePool::current().drain();
        engine::SpriteFrameCache::instance().removeAllSpriteFrames();
        engine::TextureCache::instance().removeAllTextures();
        EXPECT_EQ(engine::Ref::liveObjectCount(), m_liveBefore) << "engine objects outlived the test";
        for (const std::string& line : m_problems.unexpected())
            ADD_FAILURE() << "unexpected problem line in the log: " << line;
        restoreServices();
        GameServices::reset();
        m_renderer->shutdown();
        m_renderer.reset();
        std::error_code ignored;
        std::filesystem::remove_all(m_dir, ignored);
    }

    /// Installs what a subclass records or resets, before the surface is set up.
    virtual void setUpServices() {}
    /// Drops what a subclass keeps alive, before the leak check.
    virtual void releaseSharedState() {}
    /// Restores what setUpServices changed beyond the common services, after the leak check.
    virtual void restoreServices() {}

    static engine::HeadlessGLContext& context() { return *contextHolder(); }
    static engine::Director* director() { return engine::Director::getInstance(); }
    engine::Renderer& renderer() { return *m_renderer; }

    /// A surface of `width` x `height` pixels: frame size, window in points,
    /// density of the pictures. Frames draw into the headless window target.
    void useSurface(int width, int height) {
        // What AppRunner gives the Director from the application before the launch.
        director()->setDesignWidth(DesignBox::kWidth);
        director()->setFrameSize(float(width), float(height));
        director()->setAnimationInterval(1.0 / 60.0);
        director()->setFixedClock(true);
        engine::FileUtils::instance().setContentScaleFactor(director()->getContentScaleFactor());
        engine::RenderFrame::install(*director(), renderer(), context());
    }
    /// Frames as the hosts run them: platform callbacks and finished captures
    /// (the writer is waited for, as headless does) are applied first.
    static void frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine::PngFileWriter::instance().waitUntilIdle();
            GlThreadQueue::instance().drain();
            director()->mainLoop();
        }
    }
    /// One event of touch `id`: phase 0 down, 1 move, 2 up, anything else cancel.
    static void touch(int phase, float x, float y, int id = 0) {
        const int ids[] = {id};
        const engine::Vec2 points[] = {engine::Vec2(x, y)};
        switch (phase) {
        case 0:
            director()->handleTouchesBegin(ids, points);
            break;
        case 1:
            director()->handleTouchesMove(ids, points);
            break;
        case 2:
            director()->handleTouchesEnd(ids, points);
            break;
        default:
            director()->handleTouchesCancel(ids, points);
            break;
        }
    }
    /// As the headless driver taps: down, one frame, up, then one frame for what it started.
    static void tap(float x, float y) {
        touch(0, x, y);
        frames(1);
        touch(2, x, y);
        frames(1);
    }
    /// The first node of class `name` under `root`, searched depth first, or null.
    static engine::Node* findByClass(engine::Node* root, const std::string& name) {
        if (!root)
            return nullptr;
        if (name == root->className())
            return root;
        for (engine::Node* child : root->getChildren()) {
            if (engine::Node* found = findByClass(child, name))
                return found;
        }
        return nullptr;
    }
    /// Declares that a problem line containing `fragment` is part of what the test provokes.
    void expectLog(const std::string& fragment) { m_problems.expect(fragment); }

    /// Whether a recorded list holds `line`.
    static bool has(const std::vector<std::string>& lines, const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    std::vector<std::string> m_log;
    std::vector<std::string> m_calls;
    std::unique_ptr<RecordingPlatformBridge> m_bridge;
    std::filesystem::path m_dir;

  private:
    void makeTempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "clinic-scene-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
    }
    static std::unique_ptr<engine::HeadlessGLContext>& contextHolder() {
        static std::unique_ptr<engine::HeadlessGLContext> s_context;
        return s_context;
    }

    std::unique_ptr<engine::Renderer> m_renderer;
    engine::LogWatch m_problems;
    std::int64_t m_liveBefore = 0;
};

} // namespace scenetest
