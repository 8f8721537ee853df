#pragma once
// TextRasterizer: turns a UTF-8 string into a picture of its glyphs with FreeType.

#include "engine/render/Image.hpp"

#include <string>
#include <vector>

namespace engine {

/// Renders text as white glyphs whose alpha is the coverage (premultiplied,
/// so a tint colours it). Characters the main face lacks are taken from the
/// first fallback face that has them; faces are opened once per file and kept.
class TextRasterizer {
public:
    enum class Alignment { Left, Center, Right };

    struct Options {
        float pixelSize = 12.0f;  ///< em size in device pixels, > 0
        int maxWidth = 0;         ///< wrap lines at this many pixels; 0 = no wrapping
        int boxWidth = 0;         ///< picture width in pixels; 0 = as wide as the text
        int boxHeight = 0;        ///< picture height in pixels; 0 = as high as the lines
        Alignment alignment = Alignment::Center; ///< of each line within the picture
    };

    /// Renders `utf8` ('\n' breaks lines) with the face at `fontPath` (and
    /// `fallbackPaths`, in order, for missing characters; may be empty). False with a
    /// "FONT:" log line when the face cannot be opened; an empty text gives a
    /// 1 x line-height transparent picture.
    static bool render(const std::string& utf8, const std::string& fontPath,
                       const std::vector<std::string>& fallbackPaths, const Options& options, Image& out);
    /// Whether the face at `fontPath` has a glyph for `codepoint`.
    static bool hasGlyph(const std::string& fontPath, char32_t codepoint);
};

} // namespace engine
