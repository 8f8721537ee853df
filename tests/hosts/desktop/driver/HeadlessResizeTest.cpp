// End to end: the real binary resized mid-scene keeps the scene's box, shows it whole with its background over the margins, and still takes taps.

#include "engine/render/Image.hpp"
#include "support/HeadlessRunSupport.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace fs = std::filesystem;
using engine::Color4B;
using engine::Image;

namespace {

const fs::path kScript = fs::path(CLINIC_SOURCE_DIR) / "tests" / "hosts" / "desktop" / "driver" / "resize_title.script";

bool isBlack(Color4B c) { return c.r < 8 && c.g < 8 && c.b < 8; }

Image load(const fs::path& path) {
    Image image;
    EXPECT_TRUE(image.initWithImageFile(path.string())) << path;
    return image;
}

/// No black pixel in columns [x0, x1) and rows [y0, y1): a background covers them.
bool noBlackIn(const Image& image, int x0, int x1, int y0, int y1) {
    for (int y = y0; y < y1; y += 2)
        for (int x = x0; x < x1; x += 2)
            if (isBlack(image.pixelAt(x, y))) return false;
    return true;
}

/// Where the design starts and ends along one axis: the first and last
/// non-black line through the middle of the other axis.
std::pair<int, int> contentSpan(const Image& image, bool horizontal) {
    const int length = horizontal ? image.width() : image.height();
    auto at = [&](int i) {
        return horizontal ? image.pixelAt(i, image.height() / 2) : image.pixelAt(image.width() / 2, i);
    };
    int first = 0, last = length - 1;
    while (first < length && isBlack(at(first))) ++first;
    while (last >= 0 && isBlack(at(last))) --last;
    return {first, last + 1};
}

/// Mean per-channel difference between `fitted`'s viewport and `launch`
/// sampled at the same design positions: small when the content is the same
/// picture, only scaled.
double meanDifference(const Image& launch, const Image& fitted, int vx, int vy, int vw, int vh) {
    double sum = 0.0;
    int samples = 0;
    for (int j = 1; j < 40; ++j) {
        for (int i = 1; i < 20; ++i) {
            const float u = i / 20.0f, v = j / 40.0f;
            const Color4B a = launch.pixelAt(int(u * launch.width()), int(v * launch.height()));
            const Color4B b = fitted.pixelAt(vx + int(u * vw), vy + int(v * vh));
            sum += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
            samples += 3;
        }
    }
    return sum / samples;
}

} // namespace

TEST(HeadlessResize, TheRunningSceneKeepsItsBoxItsBackgroundFillsTheMarginsAndTheNextSceneTakesTheShape) {
    ASSERT_TRUE(fs::exists(headless::kBinary)) << "build the tiny-clinic target first";
    const fs::path out = fs::path(CLINIC_BINARY_DIR) / "test-artifacts" / "desktop" / "resize_title";
    ASSERT_EQ(headless::runScript(kScript, out, "540x960"), 0) << headless::readText(out / "stdout.txt");

    const Image launch = load(out / "launch.png");
    ASSERT_EQ(launch.width(), 540);
    EXPECT_EQ(contentSpan(launch, true), (std::pair<int, int>{0, 540})) << "no margin at the launch size";

    // 800 x 600: the title's box (320 x 568.9 points) is 338 pixels wide, 231 | 338 | 231,
    // the same picture scaled; the room continues over both margins.
    const Image wide = load(out / "wide.png");
    ASSERT_EQ(wide.width(), 800);
    ASSERT_EQ(wide.height(), 600);
    EXPECT_TRUE(noBlackIn(wide, 0, 231, 0, 600)) << "left margin";
    EXPECT_TRUE(noBlackIn(wide, 569, 800, 0, 600)) << "right margin";
    EXPECT_LT(meanDifference(launch, wide, 231, 0, 338, 600), 12.0);

    // 400 x 900: 711 pixels high, 95 (top) | 711 | 94 (bottom).
    const Image tall = load(out / "tall.png");
    ASSERT_EQ(tall.height(), 900);
    EXPECT_TRUE(noBlackIn(tall, 0, 400, 0, 95)) << "top margin";
    EXPECT_TRUE(noBlackIn(tall, 0, 400, 806, 900)) << "bottom margin";
    EXPECT_LT(meanDifference(launch, tall, 0, 95, 400, 711), 12.0);

    // The running scene's box never changed, so its layout did not either.
    for (const char* name : {"wide", "tall"}) {
        const nlohmann::json dump = headless::readDump(out, name);
        ASSERT_FALSE(dump.is_discarded()) << name;
        EXPECT_NEAR(dump["window"][1].get<double>(), 320.0 * 960.0 / 540.0, 1e-3) << name;
    }
    // The tap hit the play button; the selection was built for 400 x 900,
    // taller than 9:20, so it lays out in 9:20 (320 x 711.1 points).
    const nlohmann::json afterPlay = headless::readDump(out, "after-play");
    ASSERT_FALSE(afterPlay.is_discarded());
    EXPECT_EQ(afterPlay["sceneStack"], nlohmann::json::array({"PatientSelectScene"}));
    EXPECT_NEAR(afterPlay["window"][1].get<double>(), 320.0 * 20.0 / 9.0, 1e-2);
    EXPECT_TRUE(noBlackIn(load(out / "after-play.png"), 0, 400, 0, 900)) << "no bar after the scene change";

    // A 120-pixel inset at the top: the running selection is refitted below it,
    // and its background still fills the inset.
    const nlohmann::json inset = headless::readDump(out, "inset");
    ASSERT_FALSE(inset.is_discarded());
    EXPECT_NEAR(inset["window"][1].get<double>(), 320.0 * 20.0 / 9.0, 1e-2) << "the running scene keeps its box";
    const Image insetShot = load(out / "inset.png");
    EXPECT_TRUE(noBlackIn(insetShot, 0, 400, 0, 900));
    EXPECT_GT(meanDifference(load(out / "after-play.png"), insetShot, 0, 0, 400, 900), 2.0) << "refitted";
}
