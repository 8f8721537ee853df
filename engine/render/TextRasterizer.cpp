/*
 * Lays out a UTF-8 string with FreeType and draws it into a premultiplied white picture. The text
 * is decoded to code points, each gets a face and an advance, the glyphs are broken into lines,
 * and the picture is sized from those lines before any glyph is drawn. Faces are opened once and
 * shared by all calls, and their pixel size is state on the face, so each render sets it anew and
 * calls must not overlap.
 */
#include "engine/render/TextRasterizer.hpp"

#include "engine/base/Log.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace engine {

namespace {

// Starts FreeType on first use. A failed start is kept as null, so it is logged once and face()
// then returns null.
FT_Library library() {
    static FT_Library s_library = [] {
        FT_Library lib = nullptr;
        if (FT_Init_FreeType(&lib) != 0) log("FONT", "FreeType does not start");
        return lib;
    }();
    return s_library;
}

FT_Face face(const std::string& path) {
    static std::map<std::string, FT_Face> s_faces;
    if (path.empty() || !library()) return nullptr;
    auto it = s_faces.find(path);
    if (it != s_faces.end()) return it->second;
    FT_Face opened = nullptr;
    if (FT_New_Face(library(), path.c_str(), 0, &opened) != 0) {
        log("FONT", "cannot open font '%s'", path.c_str());
        opened = nullptr;
    }
    s_faces.emplace(path, opened); // remember failures too: one log line per file
    return opened;
}

// Malformed input never stops the decoding: each bad lead byte or broken sequence yields U+FFFD
// and reading resumes one byte later. A lead byte C3 followed by "A" gives U+FFFD and then "A".
std::u32string decodeUtf8(const std::string& text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        // The top bits of the lead byte tell how many bytes follow; -1 marks a stray continuation
        // byte or an invalid lead.
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        // The last byte needed is at i + extra, so this check keeps the reads below inside the
        // string.
        const bool truncated = extra > 0 && i + static_cast<std::size_t>(extra) >= text.size();
        if (extra < 0 || truncated) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload bits. For C3 A9, extra is 1 and the mask 0x1F,
        // leaving 3; then (3 << 6) | 0x29 gives U+00E9.
        char32_t cp = extra == 0 ? c : (c & (0x3F >> extra));
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            ok = ok && (next & 0xC0) == 0x80;
            cp = (cp << 6) | (next & 0x3F);
        }
        out.push_back(ok ? cp : U'\uFFFD');
        i += ok ? static_cast<std::size_t>(extra) + 1 : 1;
    }
    return out;
}

// Keeps the face chosen while measuring, so drawing uses the same one.
struct Glyph {
    char32_t cp;
    FT_Face face;
    int advance; ///< pixels
};

struct Line {
    std::vector<Glyph> glyphs;
    int width = 0;
};

class Layout {
public:
    Layout(FT_Face main, std::vector<FT_Face> fallbacks, int pixelSize) : m_main(main), m_fallbacks(std::move(fallbacks)) {
        // A width of 0 means the same as the height. The size stays set on the shared faces, and
        // blitGlyph relies on it later.
        FT_Set_Pixel_Sizes(main, 0, static_cast<FT_UInt>(pixelSize));
        for (FT_Face f : m_fallbacks) FT_Set_Pixel_Sizes(f, 0, static_cast<FT_UInt>(pixelSize));
        // FreeType metrics are in 1/64 pixel and the descender is negative. Ascender 950,
        // descender -250 and height 1130 round up to 15, 4 and 18; the line height becomes 19, so
        // that ascent and descent both fit.
        m_ascent = static_cast<int>(std::ceil(main->size->metrics.ascender / 64.0));
        const int descent = static_cast<int>(std::ceil(-main->size->metrics.descender / 64.0));
        m_lineHeight = std::max(static_cast<int>(std::ceil(main->size->metrics.height / 64.0)), m_ascent + descent);
    }

    FT_Face faceFor(char32_t cp) const {
        // Index 0 means the face lacks the character. If no fallback has it either, the main face
        // supplies its missing-glyph shape.
        if (FT_Get_Char_Index(m_main, cp) != 0) return m_main;
        for (FT_Face f : m_fallbacks) {
            if (FT_Get_Char_Index(f, cp) != 0) return f;
        }
        return m_main;
    }

    Glyph glyph(char32_t cp) const {
        FT_Face f = faceFor(cp);
        int advance = 0;
        // Drops the 1/64 fraction; a glyph that fails to load takes no room.
        if (FT_Load_Char(f, cp, FT_LOAD_DEFAULT) == 0) advance = static_cast<int>(f->glyph->advance.x >> 6);
        return Glyph{cp, f, advance};
    }

    std::vector<Line> lines(const std::u32string& text, int maxWidth) const {
        // Starts with one line, so empty text still has a line and back() is valid.
        std::vector<Line> out(1);
        std::size_t lastSpace = std::string::npos;
        for (char32_t cp : text) {
            if (cp == U'\n') {
                out.emplace_back();
                lastSpace = std::string::npos;
                continue;
            }
            Line& line = out.back();
            const Glyph g = glyph(cp);
            // With a limit of 50 and advances of 10, "ab cdef" overflows at "e": the line is cut
            // to "ab", "cd" moves down, and "ef" follows it. A glyph wider than the limit still
            // goes on an empty line, since breaking there would gain nothing.
            if (maxWidth > 0 && line.width + g.advance > maxWidth && !line.glyphs.empty()) {
                out.push_back(wrap(line, lastSpace));
                // The push may have moved the lines in memory, so `line` must not be used from
                // here on. The words moved down contain no space, so the search starts afresh.
                lastSpace = std::string::npos;
            }
            // Taken before the push, so this is the index of the space itself.
            if (cp == U' ') lastSpace = out.back().glyphs.size();
            out.back().glyphs.push_back(g);
            out.back().width += g.advance;
        }
        return out;
    }

    int ascent() const { return m_ascent; }
    int lineHeight() const { return m_lineHeight; }

private:
    // Moves the words after the last space of `line` onto a new line (the
    // space itself is dropped); without a space the break falls mid-word.
    static Line wrap(Line& line, std::size_t lastSpace) {
        Line next;
        // An empty line goes back, and the caller puts the overflowing glyph on it.
        if (lastSpace == std::string::npos || lastSpace >= line.glyphs.size()) return next;
        next.glyphs.assign(line.glyphs.begin() + static_cast<long>(lastSpace) + 1, line.glyphs.end());
        line.glyphs.resize(lastSpace);
        line.width = 0;
        for (const Glyph& g : line.glyphs) line.width += g.advance;
        for (const Glyph& g : next.glyphs) next.width += g.advance;
        return next;
    }

    FT_Face m_main;
    std::vector<FT_Face> m_fallbacks; ///< tried in order for characters the main face lacks
    int m_ascent = 0;
    int m_lineHeight = 0;
};

void blitGlyph(const Glyph& g, int penX, int baseline, Image& out) {
    // Rendering fills the face's single glyph slot, which the next load on that face overwrites,
    // so the bitmap is copied out at once.
    if (FT_Load_Char(g.face, g.cp, FT_LOAD_RENDER) != 0) return;
    const FT_Bitmap& bitmap = g.face->glyph->bitmap;
    const int left = penX + g.face->glyph->bitmap_left;
    // bitmap_top counts upwards from the baseline while rows count downwards: baseline 15 and
    // bitmap_top 11 start at row 4.
    const int top = baseline - g.face->glyph->bitmap_top;
    std::vector<std::uint8_t>& data = out.mutableData();
    for (unsigned row = 0; row < bitmap.rows; ++row) {
        const int y = top + static_cast<int>(row);
        // Pixels outside the picture are cut off, as when a fixed box is smaller than the text.
        if (y < 0 || y >= out.height()) continue;
        for (unsigned col = 0; col < bitmap.width; ++col) {
            const int x = left + static_cast<int>(col);
            if (x < 0 || x >= out.width()) continue;
            // pitch is the distance between rows in bytes and can exceed the width.
            const std::uint8_t coverage = bitmap.buffer[row * static_cast<unsigned>(bitmap.pitch) + col];
            std::uint8_t* p = &data[(static_cast<std::size_t>(y) * out.width() + x) * 4];
            // The larger value wins, so a glyph's empty margin does not erase a neighbour it
            // overlaps. Four equal channels are premultiplied white.
            const std::uint8_t a = std::max(p[3], coverage);
            p[0] = p[1] = p[2] = p[3] = a;
        }
    }
}

} // namespace

bool TextRasterizer::render(const std::string& utf8, const std::string& fontPath,
                            const std::vector<std::string>& fallbackPaths, const Options& options, Image& out) {
    FT_Face main = face(fontPath);
    if (!main) {
        log("FONT", "cannot render text: no usable font ('%s')", fontPath.c_str());
        return false;
    }
    std::vector<FT_Face> fallbacks;
    for (const std::string& path : fallbackPaths) {
        // The main face is already asked first. A fallback that does not open is left out and the
        // text still renders.
        if (path.empty() || path == fontPath) continue;
        if (FT_Face f = face(path)) fallbacks.push_back(f);
    }
    // Rounds to whole pixels and keeps the size in 1 to 1024, so 0.3 becomes 1.
    const int pixelSize = std::clamp(static_cast<int>(std::lround(options.pixelSize)), 1, 1024);
    Layout layout(main, std::move(fallbacks), pixelSize);
    const std::vector<Line> lines = layout.lines(decodeUtf8(utf8), options.maxWidth);
    // Starts at 1 so that empty text still gives a picture with a width.
    int textWidth = 1;
    for (const Line& line : lines) textWidth = std::max(textWidth, line.width);
    const int width = options.boxWidth > 0 ? options.boxWidth : textWidth;
    const int height = options.boxHeight > 0 ? options.boxHeight
                                             : static_cast<int>(lines.size()) * layout.lineHeight();
    // Every pixel must start at zero, because blitGlyph keeps the larger of the old and new
    // values.
    std::vector<std::uint8_t> blank(static_cast<std::size_t>(width) * height * 4, 0);
    out.initWithRawData(blank.data(), width, height, true);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        int penX = 0;
        // In a picture 100 wide, a line of 60 starts at 20 when centred and at 40 when set right.
        // A line wider than the box gets a negative start, and blitGlyph cuts what falls outside.
        if (options.alignment == Alignment::Center) penX = (width - line.width) / 2;
        if (options.alignment == Alignment::Right) penX = width - line.width;
        // With line height 19 and ascent 15, the baselines are at 15, 34, 53.
        const int baseline = static_cast<int>(i) * layout.lineHeight() + layout.ascent();
        for (const Glyph& g : line.glyphs) {
            blitGlyph(g, penX, baseline, out);
            penX += g.advance;
        }
    }
    return true;
}

// Asks this one face without fallbacks; a font that cannot be opened gives false.
bool TextRasterizer::hasGlyph(const std::string& fontPath, char32_t codepoint) {
    FT_Face f = face(fontPath);
    return f && FT_Get_Char_Index(f, codepoint) != 0;
}

} // namespace engine
