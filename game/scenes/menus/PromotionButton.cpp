#include "game/scenes/menus/PromotionButton.hpp"

#include "engine/core/actions/DelayTime.hpp"
#include "engine/core/actions/ScaleTo.hpp"
#include "engine/core/actions/Sequence.hpp"
#include "engine/nodes/Scale9Sprite.hpp"
#include "engine/ui/ControlButton.hpp"
#include "game/scenes/menus/PromotionBadge.hpp"

namespace {

// The badge sits on a circle of this share of the button's width.
constexpr float kBadgeRadiusShare = 0.4f;
constexpr float kBadgeStartDelay = 1.4f;

void addBadge(engine::ControlButton* button, const engine::Size& picture) {
    PromotionBadge* badge = PromotionBadge::create(kBadgeRadiusShare * picture.width, kBadgeStartDelay);
    if (!badge)
        return;
    badge->setPosition(engine::Vec2(0.5f * picture.width, 0.5f * picture.height));
    button->addChild(badge);
}

} // namespace

std::vector<std::string> promotionButtonPictures() {
    std::vector<std::string> pictures = {"ui_start.png", "ui_start1.png"};
    for (int i = 1; i <= PromotionBadge::kLetterCount; ++i)
        pictures.push_back("Velto/" + std::to_string(i) + ".png");
    return pictures;
}

engine::ControlButton* createPromotionButton(std::function<void()> onClick) {
    engine::Scale9Sprite* normal = engine::Scale9Sprite::create("ui_start.png");
    engine::ControlButton* button = normal ? engine::ControlButton::create(normal) : nullptr;
    if (!button)
        return nullptr;
    if (engine::Scale9Sprite* highlighted = engine::Scale9Sprite::create("ui_start1.png"))
        button->setBackgroundSpriteForState(highlighted, engine::ControlState::Highlighted);
    button->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    button->setPreferredSize(normal->getPreferredSize());
    button->setZoomOnTouchDown(false);
    button->addHandlerForControlEvents(
        [onClick = std::move(onClick)](engine::Control*, engine::ControlEvent) { onClick(); },
        engine::kControlEventTouchUpInside);
    button->setScale(0.0f);
    addBadge(button, normal->getOriginalSize());
    // Hidden for a second, then it pops to full size and settles a little smaller.
    button->runAction(engine::Sequence::create({
        engine::DelayTime::create(1.0f),
        engine::ScaleTo::create(0.2f, 1.0f),
        engine::ScaleTo::create(0.2f, 0.8f),
        engine::DelayTime::create(0.5f),
    }));
    return button;
}
