// PNG decode/encode round trips and the failure paths of Image.

#include "GLTestSupport.hpp"

#include "engine/render/PngFileWriter.hpp"

#include <png.h>

#include <mutex>
#include <thread>

using namespace engine;
using enginetest::near;

namespace {

class ImageTest : public enginetest::GLTest {};

int pngColorType(const std::vector<std::uint8_t>& png) {
    // IHDR: 8-byte signature, 4 length, 4 type, 4 width, 4 height, 1 depth, then colour type.
    return png.size() > 25 ? png[25] : -1;
}

} // namespace

TEST_F(ImageTest, RgbaRoundTripKeepsStraightColours) {
    const std::string file = writePng("a.png", 3, 2, [](int x, int y) {
        return Color4B(static_cast<std::uint8_t>(x * 100), static_cast<std::uint8_t>(y * 200), 7, 128);
    });
    Image image;
    ASSERT_TRUE(image.initWithImageFile(file));
    EXPECT_EQ(image.width(), 3);
    EXPECT_EQ(image.height(), 2);
    EXPECT_TRUE(image.hasAlpha());
    EXPECT_FALSE(image.isPremultiplied());
    EXPECT_EQ(image.pixelAt(2, 1), Color4B(200, 200, 7, 128));
    EXPECT_EQ(image.pixelAt(3, 0), Color4B(0, 0, 0, 0)) << "outside reads as transparent";

    image.premultiplyAlpha();
    EXPECT_TRUE(near(image.pixelAt(2, 1), Color4B(100, 100, 4, 128), 1));
    // Saving a premultiplied image with alpha gives the straight colours back.
    const std::vector<std::uint8_t> png = image.encodePng(true);
    Image again;
    ASSERT_TRUE(again.initWithImageData(png.data(), png.size()));
    EXPECT_TRUE(near(again.pixelAt(2, 1), Color4B(200, 200, 7, 128), 2));
}

TEST_F(ImageTest, RgbCaptureHasNoAlphaChannel) {
    std::vector<std::uint8_t> px = {255, 0, 0, 255, 0, 0, 255, 255};
    Image image;
    ASSERT_TRUE(image.initWithRawData(px.data(), 2, 1, true));
    const std::vector<std::uint8_t> png = image.encodePng(false);
    EXPECT_EQ(pngColorType(png), PNG_COLOR_TYPE_RGB);
    ASSERT_TRUE(image.saveToFile(path("cap.png"), false));
    Image back;
    ASSERT_TRUE(back.initWithImageFile(path("cap.png")));
    EXPECT_FALSE(back.hasAlpha());
    EXPECT_EQ(back.pixelAt(0, 0), Color4B(255, 0, 0, 255));
    EXPECT_EQ(back.pixelAt(1, 0), Color4B(0, 0, 255, 255));
}

TEST_F(ImageTest, BadInputFailsWithoutCrashing) {
    Image image;
    const std::uint8_t junk[] = {0x89, 'P', 'N', 'G', 1, 2, 3};
    EXPECT_FALSE(image.initWithImageData(junk, sizeof junk, "junk"));
    EXPECT_FALSE(image.initWithImageData(nullptr, 0, "null"));
    EXPECT_FALSE(image.initWithImageFile(path("missing.png")));
    // A valid PNG cut in half.
    const std::string file = writePng("whole.png", 16, 16, [](int, int) { return Color4B(1, 2, 3, 255); });
    std::vector<std::uint8_t> bytes = FileUtils::instance().getDataFromFile(file);
    EXPECT_FALSE(image.initWithImageData(bytes.data(), bytes.size() / 2, "half"));
    EXPECT_TRUE(image.isEmpty());
    EXPECT_TRUE(image.encodePng(true).empty());
    EXPECT_FALSE(image.initWithRawData(bytes.data(), 0, 4, false));
}

TEST_F(ImageTest, TheWriterWritesCompleteFilesInQueueOrderOffTheCallingThread) {
    Image big;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(256) * 256 * 4);
    for (std::size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<std::uint8_t>(i % 4 == 3 ? 255 : i * 7);
    ASSERT_TRUE(big.initWithRawData(rgba.data(), 256, 256, true));
    std::mutex mutex;
    std::vector<std::string> order;
    std::vector<bool> complete;
    const std::thread::id caller = std::this_thread::get_id();
    bool offThread = true;
    PngFileWriter writer;
    for (const char* name : {"first.png", "second.png"}) {
        const std::string file = path(name);
        writer.write(big, file, false, [&, file](bool written, const std::string& error) {
            std::lock_guard<std::mutex> lock(mutex);
            Image back;
            order.push_back(std::filesystem::path(file).filename().string());
            complete.push_back(written && error.empty() && back.initWithImageFile(file) && back.width() == 256);
            offThread = offThread && std::this_thread::get_id() != caller;
        });
    }
    // Unwritable: a folder that does not exist.
    std::string failure;
    writer.write(big, path("missing/dir/x.png"), false,
                 [&](bool written, const std::string& error) { failure = written ? "written" : error; });
    writer.waitUntilIdle();
    EXPECT_EQ(writer.pending(), 0u);
    EXPECT_EQ(order, (std::vector<std::string>{"first.png", "second.png"}));
    EXPECT_EQ(complete, (std::vector<bool>{true, true})) << "done runs once the whole file is there";
    EXPECT_TRUE(offThread);
    EXPECT_FALSE(failure.empty());
    EXPECT_NE(failure, "written");
    EXPECT_FALSE(std::filesystem::exists(path("missing/dir/x.png.tmp")));
}
