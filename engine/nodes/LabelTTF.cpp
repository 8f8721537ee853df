#include "engine/nodes/LabelTTF.hpp"

#include "engine/base/Log.hpp"
#include "engine/render/FontCatalog.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/core/scene/Director.hpp"

#include <cmath>

namespace engine {

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize) {
    return create(text, fontName, fontSize, Size(), Alignment::Center);
}

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize,
                           const Size& dimensions, Alignment alignment) {
    LabelTTF* label = new LabelTTF();
    if (label->initWithString(text, fontName, fontSize, dimensions, alignment)) {
        return static_cast<LabelTTF*>(label->autorelease());
    }
    delete label;
    return nullptr;
}

bool LabelTTF::initWithString(const std::string& text, const std::string& fontName, float fontSize,
                              const Size& dimensions, Alignment alignment) {
    if (!Sprite::init()) return false;
    m_text = text;
    m_fontName = fontName;
    m_fontSize = fontSize > 0 ? fontSize : 12.0f;
    m_dimensions = dimensions;
    m_alignment = alignment;
    return updateTexture();
}

bool LabelTTF::updateTexture() {
    const float scale = Director::getInstance()->getContentScaleFactor();
    TextRasterizer::Options options;
    options.pixelSize = m_fontSize * scale;
    options.maxWidth = static_cast<int>(std::lround(m_dimensions.width * scale));
    options.boxWidth = options.maxWidth;
    options.boxHeight = static_cast<int>(std::lround(m_dimensions.height * scale));
    options.alignment = m_alignment;
    FontCatalog& fonts = FontCatalog::instance();
    Image image;
    if (!TextRasterizer::render(m_text, fonts.pathForFont(m_fontName), fonts.fallbackPaths(), options, image)) {
        log("LABEL", "cannot render '%s' in '%s'", m_text.c_str(), m_fontName.c_str());
        return false;
    }
    // The pixels are kept so the text comes back after a lost context.
    Texture2D* texture = Texture2D::createWithImage(image, scale, true);
    if (!texture) return false;
    setTexture(texture);
    return true;
}

void LabelTTF::setString(const std::string& text) {
    if (text == m_text) return;
    m_text = text;
    updateTexture();
}

void LabelTTF::setFontSize(float size) {
    if (size <= 0 || size == m_fontSize) return;
    m_fontSize = size;
    updateTexture();
}

void LabelTTF::setFontName(const std::string& name) {
    if (name == m_fontName) return;
    m_fontName = name;
    updateTexture();
}

void LabelTTF::setDimensions(const Size& dimensions) {
    if (dimensions == m_dimensions) return;
    m_dimensions = dimensions;
    updateTexture();
}

} // namespace engine
