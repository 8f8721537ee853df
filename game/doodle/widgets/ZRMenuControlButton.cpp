#include "game/doodle/widgets/ZRMenuControlButton.hpp"

ZRMenuControlButton* ZRMenuControlButton::create() { return engine::createAndInit<ZRMenuControlButton>(); }

ZRMenuControlButton* ZRMenuControlButton::create(engine::Scale9Sprite* background) {
    return engine::createWith<ZRMenuControlButton>(&ZRMenuControlButton::initWithBackgroundSprite, background);
}

ZRMenuControlButton* ZRMenuControlButton::create(engine::Node* label, engine::Scale9Sprite* background) {
    return engine::createWith<ZRMenuControlButton>(&ZRMenuControlButton::initWithLabelAndBackgroundSprite, label,
                                                   background);
}

ZRMenuControlButton* ZRMenuControlButton::create(const std::string& title, const std::string& fontName,
                                                 float fontSize) {
    return engine::createWith<ZRMenuControlButton>(&ZRMenuControlButton::initWithTitleAndFontNameAndFontSize,
                                                   title, fontName, fontSize);
}

bool ZRMenuControlButton::init() {
    if (!ControlButton::init())
        return false;
    setDefaultTouchPriority(kTouchPriority);
    return true;
}

bool ZRMenuControlButton::initWithBackgroundSprite(engine::Scale9Sprite* background) {
    if (!ControlButton::initWithBackgroundSprite(background))
        return false;
    setDefaultTouchPriority(kTouchPriority);
    return true;
}

bool ZRMenuControlButton::initWithLabelAndBackgroundSprite(engine::Node* label, engine::Scale9Sprite* background) {
    if (!ControlButton::initWithLabelAndBackgroundSprite(label, background))
        return false;
    setDefaultTouchPriority(kTouchPriority);
    return true;
}

bool ZRMenuControlButton::initWithTitleAndFontNameAndFontSize(const std::string& title, const std::string& fontName,
                                                             float fontSize) {
    if (!ControlButton::initWithTitleAndFontNameAndFontSize(title, fontName, fontSize))
        return false;
    setDefaultTouchPriority(kTouchPriority);
    return true;
}
