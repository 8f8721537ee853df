// PNG decode/encode round trips and the failure paths of Image.

#include "GLTestSupport.hpp"

#include "engine/base/Log.hpp"
#include "engine/render/PngFileWriter.hpp"

#include <png.h>
#include <zlib.h>

#include <cmath>
#include <filesystem>
#include <fstream>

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

TEST_F(ImageTest, PremultiplyingRoundsEveryColourAtEveryAlphaToTheNearest) {
    // One texel per (value, alpha) pair: the opaque and empty ones included.
    std::vector<std::uint8_t> px;
    for (int a = 0; a < 256; ++a) {
        for (int v = 0; v < 256; ++v) {
            const std::uint8_t texel[] = {std::uint8_t(v), std::uint8_t(255 - v), std::uint8_t(v / 2), std::uint8_t(a)};
            px.insert(px.end(), texel, texel + 4);
        }
    }
    Image image;
    ASSERT_TRUE(image.initWithRawData(px.data(), 256, 256, false));
    image.premultiplyAlpha();
    int wrong = 0;
    for (int a = 0; a < 256 && wrong < 5; ++a) {
        for (int v = 0; v < 256 && wrong < 5; ++v) {
            const auto rounded = [a](int c) { return std::uint8_t(std::lround(c * a / 255.0)); };
            const Color4B want(rounded(v), rounded(255 - v), rounded(v / 2), std::uint8_t(a));
            if (image.pixelAt(v, a) != want) {
                ++wrong;
                ADD_FAILURE() << "value " << v << " alpha " << a;
            }
        }
    }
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

// Every pixel back as it was, for pictures that compress well and for noise
// that does not compress at all (its rows need more room than they take).
TEST_F(ImageTest, RgbAndRgbaPicturesComeBackExactlyHoweverTheyCompress) {
    struct Case {
        const char* name;
        int width, height;
        bool noise, withAlpha;
    };
    const Case cases[] = {
        {"flat capture", 97, 61, false, false},
        {"noise capture", 97, 61, true, false},
        {"noise with alpha", 33, 40, true, true},
        {"one pixel", 1, 1, true, false},
    };
    unsigned seed = 12345;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::uint8_t> px(static_cast<std::size_t>(c.width) * c.height * 4);
        for (std::size_t i = 0; i < px.size(); ++i) {
            seed = seed * 1103515245u + 12345u;
            px[i] = c.noise ? static_cast<std::uint8_t>(seed >> 16) : static_cast<std::uint8_t>(i / 4 % 7 * 30);
            if (i % 4 == 3 && !c.withAlpha) px[i] = 255;
        }
        Image image;
        ASSERT_TRUE(image.initWithRawData(px.data(), c.width, c.height, false));
        const std::vector<std::uint8_t> png = image.encodePng(c.withAlpha);
        Image back;
        ASSERT_TRUE(back.initWithImageData(png.data(), png.size()));
        ASSERT_EQ(back.width(), c.width);
        ASSERT_EQ(back.height(), c.height);
        EXPECT_TRUE(back.data() == px) << "every byte of every pixel";
    }
}

TEST_F(ImageTest, BadInputFailsWithoutCrashing) {
    Image image;
    const std::uint8_t junk[] = {0x89, 'P', 'N', 'G', 1, 2, 3};
    EXPECT_FALSE(image.initWithImageData(junk, sizeof junk, "junk"));
    EXPECT_FALSE(image.initWithImageData(nullptr, 0, "null"));
    EXPECT_FALSE(image.initWithImageFile(path("missing.png")));
    // A valid PNG cut in half.
    const std::string file = writePng("whole.png", 16, 16, [](int, int) { return Color4B(1, 2, 3, 255); });
    std::vector<std::uint8_t> bytes = FileUtils::instance().getDataFromFile(file, FileKind::picture());
    EXPECT_FALSE(image.initWithImageData(bytes.data(), bytes.size() / 2, "half"));
    EXPECT_TRUE(image.isEmpty());
    EXPECT_TRUE(image.encodePng(true).empty());
    EXPECT_FALSE(image.initWithRawData(bytes.data(), 0, 4, false));
    std::vector<std::uint8_t> short_(4 * 4 * 4 - 1, 7);
    EXPECT_FALSE(image.initWithRawData(std::move(short_), 4, 4, false));
    EXPECT_EQ(short_.size(), 4u * 4 * 4 - 1) << "refused rows stay with the caller";
}

TEST_F(ImageTest, RawRowsHandedOverAreTakenWithoutACopy) {
    std::vector<std::uint8_t> rows(3 * 2 * 4);
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = static_cast<std::uint8_t>(i * 9);
    const std::uint8_t* where = rows.data();
    Image image;
    ASSERT_TRUE(image.initWithRawData(std::move(rows), 3, 2, true));
    EXPECT_EQ(image.data().data(), where) << "the very rows, not a copy";
    EXPECT_TRUE(image.isPremultiplied());
    EXPECT_EQ(image.pixelAt(1, 1), Color4B(144, 153, 162, 171)) << "pixel 4 of the rows";
}

namespace {

void putChunk(std::string& png, const char* type, const std::string& body) {
    auto be32 = [&png](std::uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8) png.push_back(static_cast<char>((v >> shift) & 0xFF));
    };
    be32(static_cast<std::uint32_t>(body.size()));
    const std::string typed = std::string(type) + body;
    png += typed;
    be32(static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(typed.data()), typed.size())));
}

// A complete, valid grey PNG of `side` x `side` black pixels: tiny on disk, huge decoded.
std::string blackSquarePng(std::uint32_t side) {
    std::string png("\x89PNG\r\n\x1a\n", 8);
    std::string header;
    for (std::uint32_t v : {side, side})
        for (int shift = 24; shift >= 0; shift -= 8) header.push_back(static_cast<char>((v >> shift) & 0xFF));
    header += std::string("\x08\x00\x00\x00\x00", 5); // 8-bit grey, no interlace
    putChunk(png, "IHDR", header);
    z_stream z{};
    deflateInit(&z, Z_BEST_COMPRESSION);
    const std::vector<Bytef> row(side + 1, 0); // filter byte 0, then the pixels
    std::string data;
    std::vector<Bytef> out(1 << 16);
    for (std::uint32_t y = 0; y < side; ++y) {
        z.next_in = const_cast<Bytef*>(row.data());
        z.avail_in = static_cast<uInt>(row.size());
        const int flush = y + 1 == side ? Z_FINISH : Z_NO_FLUSH;
        do {
            z.next_out = out.data();
            z.avail_out = static_cast<uInt>(out.size());
            deflate(&z, flush);
            data.append(reinterpret_cast<const char*>(out.data()), out.size() - z.avail_out);
        } while (z.avail_out == 0);
    }
    deflateEnd(&z);
    putChunk(png, "IDAT", data);
    putChunk(png, "IEND", "");
    return png;
}

} // namespace

TEST_F(ImageTest, APictureOfMorePixelsThanTheLimitIsRefusedWithOneLine) {
    EXPECT_GE(Image::kMaxPixels, Image::kLargestShippedPixels);
    const std::string big = path("huge.png");
    std::ofstream(big, std::ios::binary) << blackSquarePng(12000);
    ASSERT_LT(std::filesystem::file_size(big), 1u << 20) << "a small file";
    const std::string ok = path("ok.png");
    std::ofstream(ok, std::ios::binary) << blackSquarePng(64);
    std::vector<std::string> lines;
    const LogSink previous = setLogSink([&](const std::string& line) { lines.push_back(line); });
    Image image;
    const bool decodedBig = image.initWithImageFile(big);
    setLogSink(previous);
    EXPECT_FALSE(decodedBig);
    EXPECT_TRUE(image.isEmpty());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "IMAGE: cannot decode '" + big + "': 12000x12000 is more than the " +
                            std::to_string(Image::kMaxPixels) + " pixels a picture may have");
    ASSERT_TRUE(image.initWithImageFile(ok)) << "the same kind of file, of a sane size";
    EXPECT_EQ(image.pixelAt(10, 10), Color4B(0, 0, 0, 255));
}

TEST_F(ImageTest, TheLimitFollowsTheLargestPictureTheGameShips) {
    // Every PNG of the resource build, read by its header: the largest one is
    // the one the limit was derived from (update the constant with the art).
    const std::filesystem::path root(CLINIC_RESOURCE_DIR);
    if (!std::filesystem::is_directory(root)) GTEST_SKIP() << "no resource build at " << root;
    std::uint64_t largest = 0;
    std::string largestName;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".png") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        unsigned char h[24] = {};
        in.read(reinterpret_cast<char*>(h), sizeof h);
        const auto be32 = [&h](int at) {
            return std::uint64_t(h[at]) << 24 | std::uint64_t(h[at + 1]) << 16 | std::uint64_t(h[at + 2]) << 8 | h[at + 3];
        };
        if (be32(16) * be32(20) > largest) {
            largest = be32(16) * be32(20);
            largestName = entry.path().string();
        }
    }
    EXPECT_EQ(largest, Image::kLargestShippedPixels) << largestName;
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
