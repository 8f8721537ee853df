#pragma once
// DoodleTestSupport: the doodle tests' fixture: headless GL, real resources, recorded platform calls, pixel reads.

#include "engine/assets/FileUtils.hpp"
#include "engine/base/AutoreleasePool.hpp"
#include "engine/base/Log.hpp"
#include "engine/base/Ref.hpp"
#include "engine/nodes/RenderFrame.hpp"
#include "engine/nodes/RenderTexture.hpp"
#include "engine/render/Color4B.hpp"
#include "engine/render/HeadlessGLContext.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/SpriteFrameCache.hpp"
#include "engine/render/TextureCache.hpp"
#include "engine/scene/Director.hpp"
#include "engine/scene/Scene.hpp"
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

namespace doodletest {

/// One headless context per test binary; each test gets a fresh director
/// (fixed 1/60 s clock) on a surface of 320 x 480 pixels (content scale 1, so
/// canvas points are layer pixels), the built resource root, recorded
/// platform calls and log lines, and a leak check at the end.
class DoodleTest : public ::testing::Test {
  public:
    static constexpr int kSurfaceWidth = 320;
    static constexpr int kSurfaceHeight = 480;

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
        m_previousLog = engine::setLogSink([this](const std::string& line) { m_log.push_back(line); });
        m_bridge = std::make_unique<RecordingPlatformBridge>([this](const std::string& line) { m_calls.push_back(line); });
        m_previousBridge = setPlatformBridge(m_bridge.get());
        useSurface(kSurfaceWidth, kSurfaceHeight);
        engine::AutoreleasePool::current().drain();
        m_liveBefore = engine::Ref::liveObjectCount();
    }

    void TearDown() override {
        director()->end();
        director()->setDrawHook(nullptr);
        director()->startAnimation();
        engine::AutoreleasePool::current().drain();
        engine::SpriteFrameCache::instance().removeAllSpriteFrames();
        engine::TextureCache::instance().removeAllTextures();
        EXPECT_EQ(engine::Ref::liveObjectCount(), m_liveBefore) << "engine objects outlived the test";
        setPlatformBridge(m_previousBridge);
        engine::setLogSink(m_previousLog);
        engine::FileUtils::instance().setWritablePath("");
        m_renderer->shutdown();
        m_renderer.reset();
        std::error_code ignored;
        std::filesystem::remove_all(m_dir, ignored);
    }

    static engine::HeadlessGLContext& context() { return *contextHolder(); }
    static engine::Director* director() { return engine::Director::getInstance(); }
    engine::Renderer& renderer() { return *m_renderer; }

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
    static void seconds(double s) { frames(int(s * 60.0 + 0.5)); }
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
    /// Down, one frame, up, one frame: as the headless driver taps.
    static void tap(float x, float y) {
        touch(0, x, y);
        frames(1);
        touch(2, x, y);
        frames(1);
    }
    /// Down at the first point, one move per further point, up at the last.
    static void stroke(std::initializer_list<engine::Vec2> points) {
        const engine::Vec2* p = points.begin();
        touch(0, p->x, p->y);
        for (++p; p != points.end(); ++p)
            touch(1, p->x, p->y);
        touch(2, (points.end() - 1)->x, (points.end() - 1)->y);
    }
    /// The middle of a node's box, in world points.
    static engine::Vec2 worldMiddle(const engine::Node* node) {
        const engine::Rect box = node->boundingBox();
        const engine::Vec2 mid(box.midX(), box.midY());
        return node->getParent() ? node->getParent()->convertToWorldSpace(mid) : mid;
    }
    static void tapNode(const engine::Node* node) {
        const engine::Vec2 at = worldMiddle(node);
        tap(at.x, at.y);
    }
    /// Pixel (x, y) of a render texture, y from the bottom (premultiplied RGBA).
    static engine::Color4B pixelOf(engine::RenderTexture* texture, int x, int y) {
        std::unique_ptr<engine::Image> image = texture->newImage();
        if (!image)
            return engine::Color4B(1, 2, 3, 4);
        return image->pixelAt(x, image->height() - 1 - y);
    }
    /// Pixel (x, y) of the window target, y from the bottom.
    engine::Color4B screenPixel(int x, int y) {
        std::vector<std::uint8_t> p;
        if (!renderer().readPixels(x, y, 1, 1, p))
            return engine::Color4B(1, 2, 3, 4);
        return engine::Color4B(p[0], p[1], p[2], p[3]);
    }
    /// Saves what the user sees into the artifact folder; returns the path.
    std::string screenshot(const std::string& name) {
        const std::filesystem::path dir = std::filesystem::path(CLINIC_BINARY_DIR) / "test-artifacts" / "doodle";
        std::filesystem::create_directories(dir);
        const std::string path = (dir / (name + ".png")).string();
        EXPECT_TRUE(engine::RenderFrame::saveScreenshot(*director(), renderer(), path));
        return path;
    }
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
    static bool has(const std::vector<std::string>& lines, const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    std::vector<std::string> m_log;
    std::vector<std::string> m_calls;
    std::filesystem::path m_dir;

  private:
    void makeTempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "clinic-doodle-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
    }
    static std::unique_ptr<engine::HeadlessGLContext>& contextHolder() {
        static std::unique_ptr<engine::HeadlessGLContext> s_context;
        return s_context;
    }

    std::unique_ptr<engine::Renderer> m_renderer;
    std::unique_ptr<RecordingPlatformBridge> m_bridge;
    engine::LogSink m_previousLog;
    PlatformBridge* m_previousBridge = nullptr;
    std::int64_t m_liveBefore = 0;
};

/// Whether two colours agree within `tolerance` per channel.
inline ::testing::AssertionResult near(engine::Color4B actual, engine::Color4B expected, int tolerance = 3) {
    auto diff = [](int a, int b) { return a > b ? a - b : b - a; };
    if (diff(actual.r, expected.r) <= tolerance && diff(actual.g, expected.g) <= tolerance &&
        diff(actual.b, expected.b) <= tolerance && diff(actual.a, expected.a) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << int(actual.r) << "," << int(actual.g) << "," << int(actual.b)
                                         << "," << int(actual.a) << ") want (" << int(expected.r) << ","
                                         << int(expected.g) << "," << int(expected.b) << "," << int(expected.a)
                                         << ")";
}

} // namespace doodletest
