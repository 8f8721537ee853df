#include "engine/ui/ControlSlider.hpp"

#include "engine/core/input/Touch.hpp"
#include "engine/nodes/Sprite.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

ControlSlider* ControlSlider::create(const std::string& background, const std::string& progress,
                                     const std::string& thumb) {
    return create(Sprite::create(background), Sprite::create(progress), Sprite::create(thumb));
}

ControlSlider* ControlSlider::create(Sprite* background, Sprite* progress, Sprite* thumb) {
    return createWith<ControlSlider>(&ControlSlider::initWithSprites, background, progress, thumb);
}

bool ControlSlider::initWithSprites(Sprite* background, Sprite* progress, Sprite* thumb) {
    if (!background || !progress || !thumb || !Control::init()) return false;
    m_background = background;
    m_progress = progress;
    m_thumb = thumb;
    const Size size = background->getContentSize();
    setContentSize(size);
    background->setAnchorPoint(Vec2(0.5f, 0.5f));
    background->setPosition(Vec2(size.width * 0.5f, size.height * 0.5f));
    progress->setAnchorPoint(Vec2(0.0f, 0.5f));
    progress->setPosition(Vec2(0.0f, size.height * 0.5f));
    thumb->setAnchorPoint(Vec2(0.5f, 0.5f));
    addChild(background, 0);
    addChild(progress, 1);
    addChild(thumb, 2);
    needsLayout();
    return true;
}

void ControlSlider::setValue(float value) {
    if (std::isnan(value)) value = m_minimum;
    m_value = std::clamp(value, m_minimum, m_maximum);
    needsLayout();
    sendActionsForControlEvents(kControlEventValueChanged);
}

void ControlSlider::setMinimumValue(float minimum) {
    m_minimum = minimum;
    m_maximum = std::max(m_maximum, minimum);
    setValue(m_value);
}

void ControlSlider::setMaximumValue(float maximum) {
    m_maximum = maximum;
    m_minimum = std::min(m_minimum, maximum);
    setValue(m_value);
}

void ControlSlider::needsLayout() {
    if (!m_thumb) return;
    const Size size = getContentSize();
    const float range = m_maximum - m_minimum;
    const float fraction = range > 0 ? (m_value - m_minimum) / range : 0.0f;
    m_thumb->setPosition(Vec2(size.width * fraction, size.height * 0.5f));
    // The progress picture is cut, not squeezed, so its ends keep their look.
    const Size full = m_progress->getTexture() ? m_progress->getTexture()->contentSize() : Size();
    if (full.width > 0) {
        m_progress->setTextureRect(Rect(0, 0, full.width * fraction, full.height));
    }
    const float opacity = isEnabled() ? 255.0f : 128.0f;
    m_thumb->setOpacity(static_cast<std::uint8_t>(opacity));
}

float ControlSlider::valueForTouch(Touch* touch) const {
    const Vec2 local = convertTouchToNodeSpace(touch);
    const float width = getContentSize().width;
    const float fraction = width > 0 ? std::clamp(local.x / width, 0.0f, 1.0f) : 0.0f;
    return m_minimum + fraction * (m_maximum - m_minimum);
}

bool ControlSlider::touchHitsSlider(Touch* touch) const {
    if (isTouchInside(touch)) return true;
    // The thumb may stand out of the track; it counts as part of the slider.
    const Vec2 local = convertTouchToNodeSpace(touch);
    return m_thumb->boundingBox().containsPoint(local);
}

bool ControlSlider::touchBegan(Touch* touch, Event*) {
    if (!isEnabled() || !hasVisibleParents() || !touchHitsSlider(touch)) return false;
    m_tracking = true;
    setHighlighted(true);
    setValue(valueForTouch(touch));
    return true;
}

void ControlSlider::touchMoved(Touch* touch, Event*) {
    if (m_tracking) setValue(valueForTouch(touch));
}

void ControlSlider::touchEnded(Touch* touch, Event*) {
    if (!m_tracking) return;
    m_tracking = false;
    setHighlighted(false);
    setValue(valueForTouch(touch));
}

void ControlSlider::touchCancelled(Touch*, Event*) {
    m_tracking = false;
    setHighlighted(false);
}

} // namespace engine
