#pragma once
// DoodleTestSupport: the doodle tests' fixture: the scene fixture at content scale 1, with strokes and pixel reads.

#include "support/SceneTestBase.hpp"

#include "engine/nodes/RenderTexture.hpp"
#include "engine/render/Color4B.hpp"
#include "engine/render/Image.hpp"

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace doodletest {

/// The scene fixture on a surface of 320 x 480 pixels (content scale 1, so
/// canvas points are layer pixels).
class DoodleTest : public scenetest::SceneTestBase<320, 480> {
  protected:
    static void seconds(double s) { frames(int(s * 60.0 + 0.5)); }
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
