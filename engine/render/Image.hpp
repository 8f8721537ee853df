#pragma once
// Image: RGBA pixels in memory, decoded from or encoded to PNG.

#include "engine/render/Color4B.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// An RGBA8 picture held in memory, top row first (the way PNG stores rows;
/// read-backs are flipped upright on their way in). A plain value type.
class Image {
public:
    /// Pixels of the largest picture the game ships (3x/kuijing2.png, 1620 x
    /// 3720); a test of the resource build keeps this up to date.
    static constexpr std::uint64_t kLargestShippedPixels = 1620ull * 3720ull;
    /// Most pixels a decoded file may have: four times the largest shipped
    /// picture (about 96 MB of RGBA). A bad file that asks for more (a small
    /// PNG of 12000 x 12000 pixels) is refused before anything is allocated.
    static constexpr std::uint64_t kMaxPixels = 4 * kLargestShippedPixels;

    Image() = default;

    /// Decodes a PNG file at a full path; false with an "IMAGE:" log line
    /// (also for more than kMaxPixels pixels).
    bool initWithImageFile(const std::string& fullPath);
    /// Decodes PNG bytes held in memory; `origin` names them in log lines.
    bool initWithImageData(const std::uint8_t* data, std::size_t length, const std::string& origin = "<memory>");
    /// initWithImageData without log lines (safe on a worker thread): false
    /// with `error` set.
    bool decodePngQuietly(const std::uint8_t* data, std::size_t length, std::string& error);
    /// Copies raw RGBA pixels, top row first; `premultiplied` says what they are.
    bool initWithRawData(const std::uint8_t* rgba, int width, int height, bool premultiplied);
    /// Takes raw RGBA rows without a copy (a screen read back is 9 MB at
    /// 1152x1920); false, leaving them where they are, when they are not
    /// width * height * 4 bytes.
    bool initWithRawData(std::vector<std::uint8_t>&& rgba, int width, int height, bool premultiplied);

    int width() const { return m_width; }   ///< pixels
    int height() const { return m_height; } ///< pixels
    bool isEmpty() const { return m_width == 0 || m_height == 0; }
    /// Whether the source had an alpha channel (a decoded PNG of type RGB has none).
    bool hasAlpha() const { return m_hasAlpha; }
    /// Whether colour channels are multiplied by alpha (decoded PNGs are not until premultiplyAlpha()).
    bool isPremultiplied() const { return m_premultiplied; }
    /// width * height * 4 bytes, top row first.
    const std::vector<std::uint8_t>& data() const { return m_data; }
    std::vector<std::uint8_t>& mutableData() { return m_data; }
    /// Hands the pixel rows over without a copy and leaves the image empty.
    std::vector<std::uint8_t> releaseData();

    /// Pixel at (x, y), y counted from the TOP row; transparent black outside.
    Color4B pixelAt(int x, int y) const;
    /// Multiplies colour by alpha once (no-op when already premultiplied).
    void premultiplyAlpha();
    /// Reverses the row order in place (GL read-backs are bottom row first).
    void flipVertically();

    /// PNG bytes: RGBA when `withAlpha` (colour un-premultiplied first), else
    /// RGB with the alpha dropped (premultiplied colour = the picture over black).
    /// Empty on failure.
    std::vector<std::uint8_t> encodePng(bool withAlpha) const;
    /// encodePng without log lines (safe on a worker thread): empty with
    /// `error` set on failure.
    std::vector<std::uint8_t> encodePngQuietly(bool withAlpha, std::string& error) const;
    /// encodePng written to a full path; false with a log line on failure.
    bool saveToFile(const std::string& fullPath, bool withAlpha = true) const;

private:
    std::vector<std::uint8_t> packedRows(bool withAlpha) const;

    int m_width = 0;
    int m_height = 0;
    bool m_hasAlpha = true;
    bool m_premultiplied = false;
    std::vector<std::uint8_t> m_data;
};

} // namespace engine
