#pragma once
// LabelTTF: a sprite showing a line (or lines) of text rendered with a TrueType/OpenType font.

#include "engine/nodes/Sprite.hpp"
#include "engine/render/TextRasterizer.hpp"

#include <string>

namespace engine {

/// Text drawn with FreeType at device pixels (font size in points × the
/// content scale factor), so its content size in points does not depend on
/// the density. The font name goes through FontCatalog ("ChalkboardSE-Bold"
/// -> the shipped file); characters it lacks come from the fallback face.
/// Glyphs are white: setColor tints them, setOpacity fades them.
class LabelTTF : public Sprite {
public:
    using Alignment = TextRasterizer::Alignment;

    /// Text as wide as it runs; null when no font can be opened.
    static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize);
    /// Text wrapped and aligned in a box of `dimensions` points (0 = free in that direction).
    static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize,
                            const Size& dimensions, Alignment alignment);
    virtual bool initWithString(const std::string& text, const std::string& fontName, float fontSize,
                                const Size& dimensions, Alignment alignment);
    const char* className() const override { return "LabelTTF"; }

    /// Replaces the text (re-rendered at once).
    void setString(const std::string& text);
    const std::string& getString() const { return m_text; }
    /// Font size in points.
    void setFontSize(float size);
    float getFontSize() const { return m_fontSize; }
    void setFontName(const std::string& name);
    const std::string& getFontName() const { return m_fontName; }
    void setDimensions(const Size& dimensions);
    const Size& getDimensions() const { return m_dimensions; }

protected:
    LabelTTF() = default;

private:
    bool updateTexture();

    std::string m_text;
    std::string m_fontName;
    float m_fontSize = 12.0f;
    Size m_dimensions;
    Alignment m_alignment = Alignment::Center;
};

} // namespace engine
