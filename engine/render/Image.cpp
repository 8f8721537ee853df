#include "engine/render/Image.hpp"

#include "engine/assets/FileUtils.hpp"
#include "engine/base/Log.hpp"

#include <png.h>
#include <zlib.h>
#ifdef CLINIC_HAVE_LIBDEFLATE
#include <libdeflate.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <utility>

namespace engine {

namespace {

// Largest side accepted from a file: keeps a corrupt header from asking for
// gigabytes. GL ES 2 devices rarely take textures above 4096 anyway.
constexpr png_uint_32 kMaxSide = 16384;

std::uint8_t unpremultiply(std::uint8_t c, std::uint8_t a) {
    if (a == 0) return 0;
    return static_cast<std::uint8_t>(std::min(255, (c * 255 + a / 2) / a));
}

#ifdef CLINIC_HAVE_LIBDEFLATE

// Paeth rows compressed whole by libdeflate at level 7 (no logging here
// either: it runs on the writer's thread). Chosen on real album
// captures (clinic-bench capture): about 0.98x the size of libpng's default
// settings in well under half their time. zlib's run-length strategy was a
// quarter of the time but 1.07-1.11x the size; libdeflate at level 6 still
// 1.02x; a filter chosen per row, as libpng does, cost more than it saved.
constexpr int kDeflateLevel = 7;

// a left, b above, c above-left; |p - a| etc. for p = a + b - c, written out.
std::uint8_t paethPredictor(int a, int b, int c) {
    const int pa = std::abs(b - c), pb = std::abs(a - c), pc = std::abs(a + b - 2 * c);
    return static_cast<std::uint8_t>(pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
}

// Each row as a Paeth filter type byte and the differences from its
// predictor; the rows are read `stride` bytes a pixel and their first
// `channels` bytes kept (so RGBA rows give RGB without a packed copy).
std::vector<std::uint8_t> paethRows(const std::uint8_t* pixels, int stride, int width, int height, int channels) {
    const std::size_t inRow = static_cast<std::size_t>(width) * stride;
    const std::size_t outRow = static_cast<std::size_t>(width) * channels;
    std::vector<std::uint8_t> out((outRow + 1) * static_cast<std::size_t>(height));
    const std::vector<std::uint8_t> none(inRow, 0); // the row above the first
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = pixels + inRow * y;
        const std::uint8_t* up = y > 0 ? row - inRow : none.data();
        std::uint8_t* o = &out[(outRow + 1) * y];
        *o++ = 4; // Paeth
        for (int c = 0; c < channels; ++c) o[c] = static_cast<std::uint8_t>(row[c] - up[c]);
        for (int x = 1; x < width; ++x) {
            const std::uint8_t* p = row + static_cast<std::size_t>(x) * stride;
            const std::uint8_t* q = up + static_cast<std::size_t>(x) * stride;
            std::uint8_t* d = o + static_cast<std::size_t>(x) * channels;
            for (int c = 0; c < channels; ++c) d[c] = static_cast<std::uint8_t>(p[c] - paethPredictor(p[c - stride], q[c], q[c - stride]));
        }
    }
    return out;
}

void putBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void putChunk(std::vector<std::uint8_t>& out, const char* type, const std::uint8_t* data, std::size_t length) {
    putBigEndian(out, static_cast<std::uint32_t>(length));
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    if (length) out.insert(out.end(), data, data + length);
    putBigEndian(out, libdeflate_crc32(0, &out[start], length + 4));
}

std::vector<std::uint8_t> encodeRows(const std::uint8_t* pixels, int stride, int width, int height, bool withAlpha,
                                     std::string& error) {
    const int channels = withAlpha ? 4 : 3;
    const std::vector<std::uint8_t> filtered = paethRows(pixels, stride, width, height, channels);
    libdeflate_compressor* compressor = libdeflate_alloc_compressor(kDeflateLevel);
    if (!compressor) {
        error = "out of memory";
        return {};
    }
    // Pictures compress to a tenth or so: a quarter of the rows' size is room
    // enough, and the worst-case bound (more than the rows) is asked for only
    // when that was too little.
    std::vector<std::uint8_t> deflated(filtered.size() / 4 + 1024);
    std::size_t size = libdeflate_zlib_compress(compressor, filtered.data(), filtered.size(), deflated.data(),
                                                deflated.size());
    if (size == 0) {
        deflated.resize(libdeflate_zlib_compress_bound(compressor, filtered.size()));
        size = libdeflate_zlib_compress(compressor, filtered.data(), filtered.size(), deflated.data(), deflated.size());
    }
    deflated.resize(size);
    libdeflate_free_compressor(compressor);
    // One IDAT chunk holds at most 2^31 - 1 bytes; a picture of kMaxPixels stays far below.
    if (deflated.empty() || deflated.size() > 0x7fffffffu) {
        error = "cannot compress the rows";
        return {};
    }
    static const std::uint8_t kSignature[8] = {137, 80, 78, 71, 13, 10, 26, 10};
    std::vector<std::uint8_t> out(kSignature, kSignature + 8);
    out.reserve(deflated.size() + 64);
    std::vector<std::uint8_t> header;
    putBigEndian(header, static_cast<std::uint32_t>(width));
    putBigEndian(header, static_cast<std::uint32_t>(height));
    // 8 bits a channel, RGB (2) or RGBA (6), deflate, adaptive filters, no interlace.
    header.insert(header.end(), {8, static_cast<std::uint8_t>(withAlpha ? 6 : 2), 0, 0, 0});
    putChunk(out, "IHDR", header.data(), header.size());
    putChunk(out, "IDAT", deflated.data(), deflated.size());
    putChunk(out, "IEND", nullptr, 0);
    return out;
}

#else

void appendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// Has to be passed even though it does nothing: given a null flush function, libpng falls back to
// its own, which treats the io pointer as a FILE, and here that pointer is a vector.
void noFlush(png_structp) {}

// libpng requires that an error handler does not return. The message goes into the caller's
// string, then the jump lands at the setjmp in encodeRows().
void failEncoding(png_structp png, png_const_charp message) {
    *static_cast<std::string*>(png_get_error_ptr(png)) = message ? message : "libpng error";
    png_longjmp(png, 1);
}

void ignoreWarning(png_structp, png_const_charp) {}

// Without libdeflate (the Android mode): Paeth rows through zlib's run-length
// strategy, about 1.07-1.11x the size of libpng's default settings in a
// quarter of their time. No logging here: it runs on worker threads.
// `pixels` are packed rows (`stride` is 4 with alpha, 3 without).
std::vector<std::uint8_t> encodeRows(const std::uint8_t* pixels, int /*stride*/, int width, int height,
                                     bool withAlpha, std::string& error) {
    std::vector<std::uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, failEncoding, ignoreWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_write_struct(&png, nullptr);
        error = "out of memory";
        return {};
    }
    const std::size_t rowBytes = static_cast<std::size_t>(width) * (withAlpha ? 4 : 3);
    out.reserve(rowBytes * height / 2);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(png, &out, appendBytes, noFlush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 withAlpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_PAETH);
    png_set_compression_strategy(png, Z_RLE);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) png_write_row(png, const_cast<png_bytep>(pixels + rowBytes * y));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return out;
}

#endif

} // namespace

std::vector<std::uint8_t> Image::encodePngQuietly(bool withAlpha, std::string& error) const {
    if (isEmpty()) {
        error = "empty image";
        return {};
    }
#ifdef CLINIC_HAVE_LIBDEFLATE
    // RGB is filtered straight from the RGBA rows (premultiplied colour is the
    // picture over black); only RGBA needs its colour un-premultiplied first.
    if (!(withAlpha && m_premultiplied)) return encodeRows(m_data.data(), 4, m_width, m_height, withAlpha, error);
#endif
    std::vector<std::uint8_t> pixels = packedRows(withAlpha);
    return encodeRows(pixels.data(), withAlpha ? 4 : 3, m_width, m_height, withAlpha, error);
}

// Repacks to 4 or 3 bytes a pixel with no row padding, as encodeRows() expects. A premultiplied
// half-transparent red (128, 0, 0, 128) becomes (255, 0, 0, 128) with alpha, but stays (128, 0, 0)
// without.
std::vector<std::uint8_t> Image::packedRows(bool withAlpha) const {
    std::vector<std::uint8_t> pixels;
    const std::size_t count = static_cast<std::size_t>(m_width) * m_height;
    pixels.resize(count * (withAlpha ? 4 : 3));
    const bool undo = withAlpha && m_premultiplied;
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t* s = &m_data[i * 4];
        std::uint8_t* d = &pixels[i * (withAlpha ? 4 : 3)];
        for (int c = 0; c < 3; ++c) d[c] = undo ? unpremultiply(s[c], s[3]) : s[c];
        if (withAlpha) d[3] = s[3];
    }
    return pixels;
}

bool Image::initWithImageFile(const std::string& fullPath) {
    // A file that is not there, not a regular file or too large is logged once,
    // by the read, and treated as missing.
    std::string bytes;
    if (!FileUtils::instance().readFile(fullPath, FileKind::picture(), bytes)) return false;
    return initWithImageData(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), fullPath);
}

bool Image::initWithImageData(const std::uint8_t* data, std::size_t length, const std::string& origin) {
    std::string error;
    if (decodePngQuietly(data, length, error)) return true;
    log("IMAGE", "cannot decode '%s': %s", origin.c_str(), error.c_str());
    return false;
}

// Members are assigned only after the last step that can fail, so a refused or broken file leaves
// the earlier picture intact.
bool Image::decodePngQuietly(const std::uint8_t* data, std::size_t length, std::string& error) {
    png_image image;
    // libpng's simplified API wants the struct zeroed, with the version set, before the first
    // call.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!data || !png_image_begin_read_from_memory(&image, data, length)) {
        error = data ? image.message : "no data";
        return false;
    }
    if (image.width == 0 || image.height == 0 || image.width > kMaxSide || image.height > kMaxSide) {
        char text[64];
        std::snprintf(text, sizeof text, "size %ux%u out of range", image.width, image.height);
        error = text;
        png_image_free(&image);
        return false;
    }
    // Catches sizes whose sides pass the test above: the limit is 4 x 1620 x 3720 = 24105600, so
    // 4096 x 4096 is accepted and 5000 x 5000 refused. It has to come before the pixel vector is
    // allocated.
    if (static_cast<std::uint64_t>(image.width) * image.height > kMaxPixels) {
        char text[96];
        std::snprintf(text, sizeof text, "%ux%u is more than the %llu pixels a picture may have", image.width,
                      image.height, static_cast<unsigned long long>(kMaxPixels));
        error = text;
        png_image_free(&image);
        return false;
    }
    // Read before the next line replaces the file's format with the one wanted for output. Files
    // without alpha are expanded to RGBA with alpha 255.
    const bool sourceAlpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        error = image.message;
        png_image_free(&image);
        return false;
    }
    m_width = static_cast<int>(image.width);
    m_height = static_cast<int>(image.height);
    m_hasAlpha = sourceAlpha;
    m_premultiplied = false;
    m_data = std::move(pixels);
    return true;
}

// The caller must supply width * height * 4 bytes, as the length cannot be checked here. Alpha is
// assumed present, and the picture limits for decoded files do not apply.
bool Image::initWithRawData(const std::uint8_t* rgba, int width, int height, bool premultiplied) {
    if (!rgba || width <= 0 || height <= 0) {
        log("IMAGE", "raw data: bad size %dx%d", width, height);
        return false;
    }
    m_width = width;
    m_height = height;
    m_hasAlpha = true;
    m_premultiplied = premultiplied;
    m_data.assign(rgba, rgba + static_cast<std::size_t>(width) * height * 4);
    return true;
}

bool Image::initWithRawData(std::vector<std::uint8_t>&& rgba, int width, int height, bool premultiplied) {
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * height * 4) {
        log("IMAGE", "raw data: %zu bytes for %dx%d pixels", rgba.size(), width, height);
        return false;
    }
    m_width = width;
    m_height = height;
    m_hasAlpha = true;
    m_premultiplied = premultiplied;
    m_data = std::move(rgba);
    return true;
}

Color4B Image::pixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return Color4B(0, 0, 0, 0);
    const std::uint8_t* p = &m_data[(static_cast<std::size_t>(y) * m_width + x) * 4];
    return Color4B(p[0], p[1], p[2], p[3]);
}

std::vector<std::uint8_t> Image::releaseData() {
    std::vector<std::uint8_t> rows = std::move(m_data);
    // A moved-from vector has no promised content, so it is cleared explicitly. The zero size
    // makes isEmpty() true and sends every pixelAt() to its outside case.
    m_data.clear();
    m_width = m_height = 0;
    return rows;
}

void Image::premultiplyAlpha() {
    if (m_premultiplied) return;
    // Most texels of the game's art are opaque or empty: those need no arithmetic.
    for (std::size_t i = 0; i + 3 < m_data.size(); i += 4) {
        const unsigned a = m_data[i + 3];
        if (a == 255) continue;
        if (a == 0) {
            m_data[i] = m_data[i + 1] = m_data[i + 2] = 0;
            continue;
        }
        // Adding 127 rounds to nearest: 201 at alpha 128 gives (25728 + 127) / 255 = 101, where
        // plain division would give 100.
        for (int c = 0; c < 3; ++c) m_data[i + c] = static_cast<std::uint8_t>((m_data[i + c] * a + 127) / 255);
    }
    m_premultiplied = true;
}

// Swaps rows from the outside in through one scratch row. With 5 rows, 0 trades with 4 and 1 with
// 3, while the middle row stays put; an empty image runs no swaps.
void Image::flipVertically() {
    const std::size_t row = static_cast<std::size_t>(m_width) * 4;
    std::vector<std::uint8_t> scratch(row);
    for (int y = 0; y < m_height / 2; ++y) {
        std::uint8_t* top = &m_data[y * row];
        std::uint8_t* bottom = &m_data[(m_height - 1 - y) * row];
        std::memcpy(scratch.data(), top, row);
        std::memcpy(top, bottom, row);
        std::memcpy(bottom, scratch.data(), row);
    }
}

std::vector<std::uint8_t> Image::encodePng(bool withAlpha) const {
    if (isEmpty()) return {};
    std::string error;
    std::vector<std::uint8_t> out = encodePngQuietly(withAlpha, error);
    if (out.empty()) log("IMAGE", "cannot encode %dx%d PNG: %s", m_width, m_height, error.c_str());
    return out;
}

bool Image::saveToFile(const std::string& fullPath, bool withAlpha) const {
    std::vector<std::uint8_t> png = encodePng(withAlpha);
    if (png.empty()) {
        log("IMAGE", "cannot save '%s': nothing encoded", fullPath.c_str());
        return false;
    }
    return FileUtils::instance().writeDataToFile(png, fullPath);
}

} // namespace engine
