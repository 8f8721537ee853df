#pragma once
// GLTestSupport: the headless context, renderer and temp files that pixel tests share.

#include "engine/assets/FileUtils.hpp"
#include "engine/base/AutoreleasePool.hpp"
#include "engine/render/HeadlessGLContext.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/Renderer.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace enginetest {

/// One context and renderer per test binary (creating EGL contexts is slow),
/// a window target of kWidth x kHeight pixels showing the same size in
/// points (scale 1) unless a test sets another.
class GLTest : public ::testing::Test {
public:
    static constexpr int kWidth = 64;
    static constexpr int kHeight = 64;

    static engine::HeadlessGLContext& context() { return *contextHolder(); }
    static engine::Renderer& renderer() { return *rendererHolder(); }

protected:
    void SetUp() override {
        if (!contextHolder()) {
            contextHolder() = engine::HeadlessGLContext::create(kWidth, kHeight);
            ASSERT_TRUE(contextHolder()) << "no headless EGL context (Mesa surfaceless)";
            rendererHolder() = std::make_unique<engine::Renderer>();
            ASSERT_TRUE(rendererHolder()->init());
        }
        ASSERT_TRUE(context().isAlive());
        useWindow(kWidth, kHeight, 1.0f);
        m_dir = std::filesystem::temp_directory_path() /
                ("clinic-render-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_dir);
        engine::FileUtils::instance().setResourceRoot(m_dir.string());
        engine::FileUtils::instance().setContentScaleFactor(1.0f);
    }
    void TearDown() override {
        engine::AutoreleasePool::current().drain();
        std::error_code ignored;
        std::filesystem::remove_all(m_dir, ignored);
    }

    /// Window target at `scale` pixels per point (the surface stays kWidth x kHeight pixels).
    void useWindow(int pixelsWide, int pixelsHigh, float scale) {
        renderer().setWindowTarget(context().windowFramebuffer(), pixelsWide, pixelsHigh,
                                   engine::Size(pixelsWide / scale, pixelsHigh / scale));
        renderer().bindWindowTarget();
    }
    /// Pixel (x, y) of the current target, y counted from the BOTTOM (GL order).
    engine::Color4B pixel(int x, int y) {
        std::vector<std::uint8_t> p;
        if (!renderer().readPixels(x, y, 1, 1, p)) return engine::Color4B(1, 2, 3, 4);
        return engine::Color4B(p[0], p[1], p[2], p[3]);
    }
    std::string path(const std::string& name) const { return (m_dir / name).string(); }
    /// Writes a PNG of `width` x `height` filled by `colorAt(x, yFromTop)`, not premultiplied.
    template <typename F>
    std::string writePng(const std::string& name, int width, int height, F colorAt) {
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const engine::Color4B c = colorAt(x, y);
                std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
                p[0] = c.r; p[1] = c.g; p[2] = c.b; p[3] = c.a;
            }
        }
        engine::Image image;
        EXPECT_TRUE(image.initWithRawData(rgba.data(), width, height, false));
        const std::string full = path(name);
        std::filesystem::create_directories(std::filesystem::path(full).parent_path());
        EXPECT_TRUE(image.saveToFile(full, true));
        return full;
    }
    std::string writeText(const std::string& name, const std::string& text) {
        const std::string full = path(name);
        std::filesystem::create_directories(std::filesystem::path(full).parent_path());
        std::ofstream(full) << text;
        return full;
    }

    std::filesystem::path m_dir;

private:
    static std::unique_ptr<engine::HeadlessGLContext>& contextHolder() {
        static std::unique_ptr<engine::HeadlessGLContext> s_context;
        return s_context;
    }
    static std::unique_ptr<engine::Renderer>& rendererHolder() {
        static std::unique_ptr<engine::Renderer> s_renderer;
        return s_renderer;
    }
};

/// Whether two colours agree within `tolerance` per channel.
inline ::testing::AssertionResult near(engine::Color4B actual, engine::Color4B expected, int tolerance = 3) {
    auto diff = [](int a, int b) { return a > b ? a - b : b - a; };
    if (diff(actual.r, expected.r) <= tolerance && diff(actual.g, expected.g) <= tolerance &&
        diff(actual.b, expected.b) <= tolerance && diff(actual.a, expected.a) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "got (" << int(actual.r) << "," << int(actual.g) << "," << int(actual.b)
                                         << "," << int(actual.a) << ") want (" << int(expected.r) << ","
                                         << int(expected.g) << "," << int(expected.b) << "," << int(expected.a)
                                         << ")";
}

} // namespace enginetest
