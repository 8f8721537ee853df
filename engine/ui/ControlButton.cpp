#include "engine/ui/ControlButton.hpp"

#include "engine/core/actions/ScaleTo.hpp"
#include "engine/nodes/LabelTTF.hpp"
#include "engine/nodes/Scale9Sprite.hpp"

#include <algorithm>

namespace engine {

namespace {
constexpr int kZoomActionTag = 0xB07;
constexpr float kZoomFactor = 1.1f;
constexpr float kZoomSeconds = 0.05f;
} // namespace

ControlButton* ControlButton::create() { return createAndInit<ControlButton>(); }

ControlButton* ControlButton::create(Scale9Sprite* background) {
    return createWith<ControlButton>(&ControlButton::initWithBackgroundSprite, background);
}

ControlButton* ControlButton::create(Node* title, Scale9Sprite* background) {
    return createWith<ControlButton>(&ControlButton::initWithLabelAndBackgroundSprite, title, background);
}

ControlButton* ControlButton::create(const std::string& title, const std::string& fontName, float fontSize) {
    return createWith<ControlButton>(&ControlButton::initWithTitleAndFontNameAndFontSize, title, fontName,
                                     fontSize);
}

bool ControlButton::init() { return initWithLabelAndBackgroundSprite(nullptr, nullptr); }

bool ControlButton::initWithBackgroundSprite(Scale9Sprite* background) {
    return initWithLabelAndBackgroundSprite(nullptr, background);
}

bool ControlButton::initWithTitleAndFontNameAndFontSize(const std::string& title, const std::string& fontName,
                                                       float fontSize) {
    LabelTTF* label = LabelTTF::create(title, fontName, fontSize);
    return label && initWithLabelAndBackgroundSprite(label, nullptr);
}

bool ControlButton::initWithLabelAndBackgroundSprite(Node* title, Scale9Sprite* background) {
    if (!Control::init()) return false;
    if (title) {
        m_title = title;
        title->setAnchorPoint(Vec2(0.5f, 0.5f));
        addChild(title, 1);
    }
    setBackgroundSpriteForState(background, ControlState::Normal);
    needsLayout();
    return true;
}

void ControlButton::setBackgroundSpriteForState(Scale9Sprite* background, ControlState state) {
    auto it = m_backgrounds.find(state);
    if (it != m_backgrounds.end()) {
        if (it->second.get() == background) return;
        if (it->second.get() == m_current) m_current = nullptr;
        removeChild(it->second.get(), true);
        m_backgrounds.erase(it);
    }
    if (background) {
        background->setAnchorPoint(Vec2(0.5f, 0.5f));
        addChild(background, 0);
        m_backgrounds[state] = background;
    }
    needsLayout();
}

Scale9Sprite* ControlButton::getBackgroundSpriteForState(ControlState state) const {
    auto it = m_backgrounds.find(state);
    return it == m_backgrounds.end() ? nullptr : it->second.get();
}

void ControlButton::setPreferredSize(const Size& size) {
    m_preferredSize = size;
    needsLayout();
}

Size ControlButton::layoutSize() const {
    if (m_preferredSize.width > 0 && m_preferredSize.height > 0) return m_preferredSize;
    Size size;
    if (Scale9Sprite* normal = getBackgroundSpriteForState(ControlState::Normal)) size = normal->getOriginalSize();
    if (m_title) {
        const Size t = m_title->getContentSize();
        size = Size(std::max(size.width, t.width), std::max(size.height, t.height));
    }
    return size;
}

void ControlButton::needsLayout() {
    Scale9Sprite* shown = getBackgroundSpriteForState(getState());
    if (!shown) shown = getBackgroundSpriteForState(ControlState::Normal);
    m_current = shown;
    const Size size = layoutSize();
    setContentSize(size);
    const Vec2 centre(size.width * 0.5f, size.height * 0.5f);
    for (auto& [state, background] : m_backgrounds) {
        background->setVisible(background.get() == shown);
        background->setPreferredSize(size);
        background->setPosition(centre);
    }
    if (m_title) m_title->setPosition(centre);
}

void ControlButton::setHighlighted(bool highlighted) {
    Control::setHighlighted(highlighted);
    zoom(highlighted && m_zoomOnTouchDown && isEnabled());
}

void ControlButton::zoom(bool in) {
    if (in == m_zoomed) return;
    if (in) m_restScale = getScaleX();
    m_zoomed = in;
    stopActionByTag(kZoomActionTag);
    Action* action = ScaleTo::create(kZoomSeconds, in ? m_restScale * kZoomFactor : m_restScale);
    action->setTag(kZoomActionTag);
    runAction(action);
}

bool ControlButton::touchBegan(Touch* touch, Event*) {
    if (!isTouchInside(touch) || !isEnabled() || !isVisible() || !hasVisibleParents()) return false;
    m_pushed = true;
    setHighlighted(true);
    sendActionsForControlEvents(kControlEventTouchDown);
    return true;
}

void ControlButton::touchMoved(Touch* touch, Event*) {
    if (!isEnabled() || !m_pushed || isSelected()) {
        if (isHighlighted()) setHighlighted(false);
        return;
    }
    const bool inside = isTouchInside(touch);
    if (inside && !isHighlighted()) {
        setHighlighted(true);
        sendActionsForControlEvents(kControlEventTouchDragEnter);
    } else if (inside) {
        sendActionsForControlEvents(kControlEventTouchDragInside);
    } else if (isHighlighted()) {
        setHighlighted(false);
        sendActionsForControlEvents(kControlEventTouchDragExit);
    } else {
        sendActionsForControlEvents(kControlEventTouchDragOutside);
    }
}

void ControlButton::touchEnded(Touch* touch, Event*) {
    m_pushed = false;
    setHighlighted(false);
    sendActionsForControlEvents(isTouchInside(touch) ? kControlEventTouchUpInside : kControlEventTouchUpOutside);
}

void ControlButton::touchCancelled(Touch*, Event*) {
    m_pushed = false;
    setHighlighted(false);
    sendActionsForControlEvents(kControlEventTouchCancel);
}

} // namespace engine
