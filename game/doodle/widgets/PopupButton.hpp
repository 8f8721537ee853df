#pragma once
// PopupButton: a control button at the pop-up's touch priority, so it works inside a pop-up.

#include "engine/nodes/Scale9Sprite.hpp"
#include "engine/ui/ControlButton.hpp"

#include <string>

/// Every initialiser runs the engine button's one of the same kind and then
/// sets the default touch priority to -128 (swallowing). Entering the stage
/// after its pop-up, it is asked before the pop-up's own handler.
class PopupButton : public engine::ControlButton {
  public:
    /// Touch priority of the button; the pop-up's.
    static constexpr int kTouchPriority = -128;

    static PopupButton* create();
    /// With a nine-slice background (the doodle menus' kind), or null.
    static PopupButton* create(engine::Scale9Sprite* background);
    static PopupButton* create(engine::Node* label, engine::Scale9Sprite* background);
    static PopupButton* create(const std::string& title, const std::string& fontName, float fontSize);

    bool init() override;
    bool initWithBackgroundSprite(engine::Scale9Sprite* background) override;
    bool initWithLabelAndBackgroundSprite(engine::Node* label, engine::Scale9Sprite* background) override;
    bool initWithTitleAndFontNameAndFontSize(const std::string& title, const std::string& fontName,
                                            float fontSize) override;
    const char* className() const override { return "PopupButton"; }
};
