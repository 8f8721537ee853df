#include "hosts/desktop/overlay/BusyOverlay.hpp"

#include "engine/base/AutoreleasePool.hpp"
#include "engine/base/RefPtr.hpp"
#include "engine/render/HeadlessGLContext.hpp"
#include "engine/render/Renderer.hpp"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

constexpr int kPixels = 320; ///< one pixel per point

/// The overlay drawn over a white screen; returns the pixel at (x, y) points.
class BusyOverlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_context = HeadlessGLContext::create(kPixels, kPixels);
        ASSERT_TRUE(m_context);
        ASSERT_TRUE(m_renderer.init());
        m_renderer.setWindowTarget(m_context->windowFramebuffer(), kPixels, kPixels, Size(kPixels, kPixels));
        m_overlay = desktop::BusyOverlay::create();
        m_overlay->setContentSize(Size(kPixels, kPixels));
    }
    void TearDown() override {
        m_overlay = nullptr;
        AutoreleasePool::current().drain();
        m_renderer.shutdown();
    }
    void draw() {
        m_renderer.bindWindowTarget();
        m_renderer.clear(Color4F(1, 1, 1, 1));
        m_overlay->visit(m_renderer, AffineTransform::identity());
        m_renderer.flush();
    }
    int grey(float x, float y) {
        std::vector<std::uint8_t> pixel;
        m_renderer.readPixels(int(x), int(y), 1, 1, pixel);
        return pixel.empty() ? -1 : pixel[0];
    }
    /// Centre of dot `i` of the ring (dot 0 at the top, then clockwise).
    static std::pair<float, float> dot(int i) {
        const float angle = 3.14159265f * 0.5f - 2.0f * 3.14159265f * float(i) / desktop::BusyOverlay::kDots;
        return {160.0f + 22.0f * std::cos(angle), 160.0f + 22.0f * std::sin(angle)};
    }

    std::unique_ptr<HeadlessGLContext> m_context;
    Renderer m_renderer;
    RefPtr<desktop::BusyOverlay> m_overlay;
};

} // namespace

TEST_F(BusyOverlayTest, DimsTheScreenAndTheBrightDotTurnsClockwise) {
    draw();
    const int dimmed = grey(20, 20);
    EXPECT_NEAR(dimmed, 140, 4) << "white under a 45 % black veil";
    EXPECT_EQ(grey(dot(0).first, dot(0).second), 255) << "the leading dot at the top";
    EXPECT_LT(grey(dot(1).first, dot(1).second), 255);
    EXPECT_GT(grey(dot(1).first, dot(1).second), dimmed);

    m_overlay->advance(desktop::BusyOverlay::kTurnSeconds / desktop::BusyOverlay::kDots * 2.5f);
    draw();
    EXPECT_EQ(grey(dot(2).first, dot(2).second), 255) << "two and a half steps later the third dot leads";
    EXPECT_LT(grey(dot(0).first, dot(0).second), grey(dot(1).first, dot(1).second)) << "the trail fades behind it";
}
