#pragma once
// GameTestSupport: the fixture of the game's scene tests: headless GL, real resources, recorded sound and platform calls.

#include "engine/assets/FileUtils.hpp"
#include "engine/audio/AudioEngine.hpp"
#include "engine/audio/RecordingAudioBackend.hpp"
#include "engine/base/AutoreleasePool.hpp"
#include "engine/base/Log.hpp"
#include "engine/base/Ref.hpp"
#include "engine/nodes/RenderFrame.hpp"
#include "engine/render/HeadlessGLContext.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/SpriteFrameCache.hpp"
#include "engine/render/TextureCache.hpp"
#include "engine/scene/Director.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/storage/UserDefault.hpp"
#include "game/core/app/GameSharedService.hpp"
#include "game/core/bridge/PlatformBridge.hpp"
#include "game/core/bridge/RecordingPlatformBridge.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace gametest {

/// One headless context of 480 x 800 pixels per test binary; every test gets
/// a fresh director (fixed 1/60 s clock), the built resource root, a temporary
/// writable folder and user defaults file, and records sound, platform calls
/// and log lines. Teardown checks that no engine object outlives the test.
class GameTest : public ::testing::Test {
  public:
    static constexpr int kSurfaceWidth = 480;
    static constexpr int kSurfaceHeight = 800;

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
        engine::FileUtils& files = engine::FileUtils::instance();
        files.setResourceRoot(CLINIC_RESOURCE_DIR);
        files.setWritablePath((m_dir / "writable").string());
        engine::UserDefault::instance().setFilePath((m_dir / "UserDefault.xml").string());
        m_previousLog = engine::setLogSink([this](const std::string& line) { m_log.push_back(line); });
        engine::AudioEngine::instance().setBackend(std::make_unique<engine::RecordingAudioBackend>(
            [this](const std::string& line) { m_audio.push_back(line); }));
        m_bridge = std::make_unique<RecordingPlatformBridge>([this](const std::string& line) { m_calls.push_back(line); });
        m_previousBridge = setPlatformBridge(m_bridge.get());
        resetSharedState();
        useSurface(kSurfaceWidth, kSurfaceHeight);
        engine::AutoreleasePool::current().drain();
        m_liveBefore = engine::Ref::liveObjectCount();
    }

    void TearDown() override {
        director()->end();
        director()->setDrawHook(nullptr);
        director()->startAnimation();
        resetSharedState();
        engine::AutoreleasePool::current().drain();
        engine::SpriteFrameCache::instance().removeAllSpriteFrames();
        engine::TextureCache::instance().removeAllTextures();
        EXPECT_EQ(engine::Ref::liveObjectCount(), m_liveBefore) << "engine objects outlived the test";
        setPlatformBridge(m_previousBridge);
        engine::AudioEngine::instance().setBackend(nullptr);
        engine::setLogSink(m_previousLog);
        engine::UserDefault::instance().setFilePath("");
        engine::FileUtils::instance().setWritablePath("");
        m_renderer->shutdown();
        m_renderer.reset();
        std::error_code ignored;
        std::filesystem::remove_all(m_dir, ignored);
    }

    static engine::HeadlessGLContext& context() { return *contextHolder(); }
    static engine::Director* director() { return engine::Director::getInstance(); }
    engine::Renderer& renderer() { return *m_renderer; }

    /// A surface of `width` x `height` pixels: frame size, window in points,
    /// density of the pictures. Frames draw into the headless window target.
    void useSurface(int width, int height) {
        director()->setFrameSize(float(width), float(height));
        director()->setAnimationInterval(1.0 / 60.0);
        director()->setFixedClock(true);
        engine::FileUtils::instance().setContentScaleFactor(director()->getContentScaleFactor());
        engine::RenderFrame::install(*director(), renderer(), context());
    }
    static void frames(int n) {
        for (int i = 0; i < n; ++i)
            director()->mainLoop();
    }
    /// Runs frames until `seconds` of the fixed clock have passed since the start of the run.
    static void runUntil(double seconds) {
        while (director()->getTotalTime() + 1e-6 < seconds)
            director()->mainLoop();
    }
    /// Makes `scene` the running scene (one frame).
    static void runScene(engine::Scene* scene) {
        ASSERT_TRUE(scene);
        director()->runWithScene(scene);
        frames(1);
    }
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
    /// The running scene's first child of class `name`, searched depth first, or null.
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
    static engine::Node* running(const std::string& name) { return findByClass(director()->getRunningScene(), name); }
    /// Whether a recorded list holds `line`.
    static bool has(const std::vector<std::string>& lines, const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    static long count(const std::vector<std::string>& lines, const std::string& line) {
        return std::count(lines.begin(), lines.end(), line);
    }
    std::string writable() const { return engine::FileUtils::instance().getWritablePath(); }
    /// Where scene tests leave pictures worth looking at (kept after the run).
    static std::filesystem::path artifactDir() {
        std::filesystem::path dir = std::filesystem::path(CLINIC_BINARY_DIR) / "test-artifacts" / "game";
        std::filesystem::create_directories(dir);
        return dir;
    }

    std::vector<std::string> m_log;
    std::vector<std::string> m_audio;
    std::vector<std::string> m_calls;
    std::unique_ptr<RecordingPlatformBridge> m_bridge;
    std::filesystem::path m_dir;

  private:
    static void resetSharedState() {
        GameSharedService* state = GameSharedService::getGameInstance();
        state->m_nPatientId = 0;
        state->m_pPatientNode.reset();
        state->m_pInsideViewNode.reset();
        state->m_bMusicOn = true;
    }
    void makeTempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "clinic-game-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
    }
    static std::unique_ptr<engine::HeadlessGLContext>& contextHolder() {
        static std::unique_ptr<engine::HeadlessGLContext> s_context;
        return s_context;
    }

    std::unique_ptr<engine::Renderer> m_renderer;
    engine::LogSink m_previousLog;
    PlatformBridge* m_previousBridge = nullptr;
    std::int64_t m_liveBefore = 0;
};

} // namespace gametest
