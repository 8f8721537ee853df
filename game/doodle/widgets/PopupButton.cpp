/*
 * Creates control buttons that listen at the pop-up's touch priority. Each create() overload picks
 * the initialiser for its arguments, and each initialiser runs its engine counterpart before
 * setting the priority. A new way of initialising needs the same last step, or its buttons may not
 * be asked before the pop-up.
 */
#include "game/doodle/widgets/PopupButton.hpp"

PopupButton* PopupButton::create() { return engine::createAndInit<PopupButton>(); }

PopupButton* PopupButton::create(engine::Scale9Sprite* background) {
    return engine::createWith<PopupButton>(&PopupButton::initWithBackgroundSprite, background);
}

PopupButton* PopupButton::create(engine::Node* label, engine::Scale9Sprite* background) {
    return engine::createWith<PopupButton>(&PopupButton::initWithLabelAndBackgroundSprite, label,
                                                   background);
}

PopupButton* PopupButton::create(const std::string& title, const std::string& fontName,
                                                 float fontSize) {
    return engine::createWith<PopupButton>(&PopupButton::initWithTitleAndFontNameAndFontSize,
                                                   title, fontName, fontSize);
}

bool PopupButton::init() {
    if (!ControlButton::init())
        return false;
    // Set after the engine's init so that this is the last priority written.
    setDefaultTouchPriority(kTouchPriority);
    return true;
}

bool PopupButton::initWithBackgroundSprite(engine::Scale9Sprite* background) {
    // A failed engine initialiser returns at once, before the priority is touched.
    if (!ControlButton::initWithBackgroundSprite(background))
        return false;
    setDefaultTouchPriority(kTouchPriority);
    return true;
}

bool PopupButton::initWithLabelAndBackgroundSprite(engine::Node* label, engine::Scale9Sprite* background) {
    if (!ControlButton::initWithLabelAndBackgroundSprite(label, background))
        return false;
    // Repeated in each initialiser because each calls its own engine counterpart directly, not
    // init() of this class.
    setDefaultTouchPriority(kTouchPriority);
    return true;
}

bool PopupButton::initWithTitleAndFontNameAndFontSize(const std::string& title, const std::string& fontName,
                                                             float fontSize) {
    if (!ControlButton::initWithTitleAndFontNameAndFontSize(title, fontName, fontSize))
        return false;
    setDefaultTouchPriority(kTouchPriority);
    return true;
}
