// The inside view's lens, view masks and joystick: the knob's circle and the view that follows it.

#include "game/scenes/inside/InsideView.hpp"

#include "engine/base/Log.hpp"
#include "engine/nodes/Sprite.hpp"
#include "engine/core/scene/Layer.hpp"
#include "game/core/app/DesignBox.hpp"
#include "game/scenes/inside/InsideNodes.hpp"
#include "game/toolkit/TouchableSprite.hpp"

#include <algorithm>
#include <cmath>

using engine::Vec2;

namespace inside {

namespace {

constexpr float W = DesignBox::kWidth;
constexpr float H = DesignBox::kHeight;
constexpr float kTopBand = 100.0f * sizeScale; // kept clear at the top of the box
constexpr int kLensZ = 5;
constexpr int kKnobZ = 5;
constexpr int kJoystickZ = 6;
constexpr std::uint8_t kMaskCopyOpacity = 75;
constexpr float kJoystickRepeat = 1.5f;
constexpr const char* kJoystickSoundKey = "joystick sound";
constexpr float kViewStep = 6.0f * sizeScale; // points per frame and axis
constexpr float kLensMargin = 5.0f * sizeScale;

} // namespace

void InsideView::createViewMask(engine::Layer* toolLayer) {
    m_toolLayer = toolLayer;
    m_viewMask = pictureSprite("kuijing2.png");
    m_viewMask->setPosition(Vec2(W * 0.5f, H * 0.5f));
    toolLayer->addChild(m_viewMask);
}

void InsideView::createLens(engine::Node* view) {
    m_view = view;
    m_viewMaskCopy = pictureSprite("kuijing2.png");
    m_viewMaskCopy->setPosition(Vec2(W * 0.5f, H * 0.5f));
    m_viewMaskCopy->setOpacity(kMaskCopyOpacity);
    view->addChild(m_viewMaskCopy);
    m_lens = pictureSprite("jingtou2.png");
    m_lens->setPosition(Vec2(W * 0.5f, H * 0.5f));
    view->addChild(m_lens, kLensZ);
}

void InsideView::createJoystick(engine::Layer* topLayer, TouchableSpriteDelegate* delegate) {
    m_joystickBase = pictureSprite("anjian2.png");
    const engine::Size base = m_joystickBase->getContentSize();
    m_joystickBase->setPosition(Vec2(W - base.width * 0.5f, H - kTopBand - base.height * 0.5f));
    topLayer->addChild(m_joystickBase, kJoystickZ);
    m_knob = TouchableSprite::spriteWithFileName("anjian1.png");
    if (!m_knob) {
        engine::log("INSIDE", "no joystick knob: 'anjian1.png' could not be loaded");
        return;
    }
    m_knob->setPosition(Vec2(base.width * 0.5f, base.height * 0.5f));
    m_joystickBase->addChild(m_knob, kKnobZ);
    m_knob->setDelegate(delegate);
    m_lastKnobPosition = m_joystickBase->convertToWorldSpace(m_knob->getPosition());
}

void InsideView::showJoystick(bool show) {
    if (m_joystickBase)
        m_joystickBase->setVisible(show);
}

void InsideView::grabKnob() {
    m_sound.play("machine1.mp3");
    m_owner.scheduleEvery(kJoystickSoundKey, kJoystickRepeat, [this] { m_sound.play("machine1.mp3"); });
}

void InsideView::releaseKnob() {
    m_sound.stop();
    m_owner.unschedule(kJoystickSoundKey);
    // The last accepted position stays as it was.
    const engine::Size base = m_joystickBase->getContentSize();
    slideHome(m_knob, Vec2(base.width * 0.5f, base.height * 0.5f));
}

float InsideView::knobRadius() const {
    if (!m_joystickBase || !m_knob)
        return 0.0f;
    return m_joystickBase->getContentSize().width * 0.5f - m_knob->getContentSize().width * 0.5f - 5.0f * sizeScale;
}

Vec2 InsideView::baseCentreInWorld() const {
    const engine::Size base = m_joystickBase->getContentSize();
    return m_joystickBase->convertToWorldSpace(Vec2(base.width * 0.5f, base.height * 0.5f));
}

void InsideView::limitKnob() {
    const Vec2 knob = m_joystickBase->convertToWorldSpace(m_knob->getPosition());
    const Vec2 offset = knob - baseCentreInWorld();
    // A move that leaves the circle is ignored: the knob does not slide along the edge.
    if (std::sqrt(offset.x * offset.x + offset.y * offset.y) <= knobRadius())
        m_lastKnobPosition = knob;
    m_knob->setPosition(m_joystickBase->convertToNodeSpace(m_lastKnobPosition));
}

void InsideView::moveLens() {
    if (!m_knob || !m_lens)
        return;
    const Vec2 offset = m_joystickBase->convertToWorldSpace(m_knob->getPosition()) - baseCentreInWorld();
    const float half = knobRadius() * 0.5f;
    const auto step = [half](float d) { return d > half ? kViewStep : (d < -half ? -kViewStep : 0.0f); };
    const engine::Size lens = m_lens->getContentSize();
    Vec2 p = m_lens->getPosition() + Vec2(step(offset.x), step(offset.y));
    // (Written so a lens wider than the box cannot give an empty range.)
    p.x = std::max(kLensMargin + lens.width * 0.5f, std::min(p.x, W - (kLensMargin + lens.width * 0.5f)));
    p.y = std::max(kLensMargin + lens.height * 0.5f, std::min(p.y, H - (kTopBand + lens.height * 0.5f)));
    m_lens->setPosition(p);
    const Vec2 world = m_view->convertToWorldSpace(p);
    m_viewMask->setPosition(m_toolLayer->convertToNodeSpace(world));
    m_viewMaskCopy->setPosition(m_view->convertToNodeSpace(world));
}

} // namespace inside
