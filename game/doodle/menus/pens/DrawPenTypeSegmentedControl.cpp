#include "game/doodle/menus/pens/DrawPenTypeSegmentedControl.hpp"

#include "engine/nodes/Scale9Sprite.hpp"
#include "game/doodle/support/LayoutScale.hpp"

#include <vector>

namespace doodle {

using engine::ControlState;

namespace {
constexpr float kNormalScale = 0.58f;
constexpr float kSelectedScale = 0.82f;

/// One picture layer of a segment: its frame and, for tinted ones, where its sprites go.
struct Layer {
    const char* frame;
    void* slot; ///< the Tinted record, or null for an untinted layer
    bool smallWhenSelected = false;
};

struct Segment {
    float x;
    const char* normal;
    const char* selected;
};

const Segment kSegments[5] = {
    {27, "draw_uiz.png", "draw_uizd.png"},   {80, "draw_uizj.png", "draw_uizjd.png"},
    {132, "draw_uizj.png", "draw_uizjd.png"}, {184, "draw_uizj.png", "draw_uizjd.png"},
    {237, "draw_uiy.png", "draw_uiyd.png"},
};
} // namespace

void DrawPenTypeSegmentedControl::Tinted::tint(engine::Color3B color) const {
    if (n)
        n->setColor(color);
    if (d)
        d->setColor(color);
}

bool DrawPenTypeSegmentedControl::init() {
    if (!Node::init())
        return false;
    const float s = LayoutScale::s_scale;
    setContentSize(engine::Size(264 * s, 54 * s));
    for (int i = 0; i < 5; ++i) {
        m_buttons[i] = makeSegment(i);
        if (!m_buttons[i])
            return false;
        m_buttons[i]->setPosition(engine::Vec2(kSegments[i].x * s, 27 * s));
        addChild(m_buttons[i]);
    }
    setSelectedIndex(0);
    return true;
}

CellButton* DrawPenTypeSegmentedControl::makeSegment(int index) {
    const std::vector<std::vector<Layer>> layers = {
        {{"draw_qbicd.png", &m_normalPenColor}, {"draw_qbic.png", nullptr}},
        {{"draw_ygbicd.png", &m_lightPenColor}, {"draw_ygbic.png", nullptr}, {"draw_ygbicg.png", &m_lightPenLight, true}},
        {{"draw_ssicd1.png", &m_doubleColor1}, {"draw_ssicd2.png", &m_doubleColor2}, {"draw_ssic.png", nullptr}},
        {{"draw_fbicd.png", &m_chalkPenColor}, {"draw_fbic.png", nullptr}},
        {{"draw_sbic.png", nullptr}},
    };
    engine::Scale9Sprite* normal = engine::Scale9Sprite::createWithSpriteFrameName(kSegments[index].normal);
    engine::Scale9Sprite* selected = engine::Scale9Sprite::createWithSpriteFrameName(kSegments[index].selected);
    CellButton* button = CellButton::create();
    if (!normal || !selected || !button)
        return nullptr;
    for (const Layer& layer : layers[static_cast<std::size_t>(index)]) {
        for (engine::Scale9Sprite* face : {normal, selected}) {
            engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(layer.frame);
            if (!picture)
                continue;
            const bool big = face == selected && !layer.smallWhenSelected;
            picture->setScale(big ? kSelectedScale : kNormalScale);
            picture->setPosition(engine::Vec2(face->getContentSize().width * 0.5f, face->getContentSize().height * 0.5f));
            face->addChild(picture);
            if (auto* slot = static_cast<Tinted*>(layer.slot))
                (face == normal ? slot->n : slot->d) = picture;
        }
    }
    button->setBackgroundSpriteForState(normal, ControlState::Normal);
    button->setBackgroundSpriteForState(selected, ControlState::Disabled);
    button->setPreferredSize(normal->getContentSize());
    button->setZoomOnTouchDown(false);
    button->addTargetWithActionForControlEvents(
        this, &DrawPenTypeSegmentedControl::segButtonPressedCallback, engine::kControlEventTouchDown);
    return button;
}

CellButton* DrawPenTypeSegmentedControl::segmentButton(int index) const {
    return index >= 0 && index < 5 ? m_buttons[index] : nullptr;
}

void DrawPenTypeSegmentedControl::setSelectedIndex(int index) {
    if (index == m_selectedIndex)
        return;
    if (CellButton* old = segmentButton(m_selectedIndex))
        old->setEnabled(true);
    m_selectedIndex = index;
    if (CellButton* chosen = segmentButton(index))
        chosen->setEnabled(false);
}

void DrawPenTypeSegmentedControl::setNormalPenColor(engine::Color3B color) { m_normalPenColor.tint(color); }

void DrawPenTypeSegmentedControl::setLightPenColor(engine::Color3B color) {
    m_lightPenColor.tint(color);
    m_lightPenLight.tint(color);
}

void DrawPenTypeSegmentedControl::setDoubleColorPenColor(engine::Color3B outside, engine::Color3B inside) {
    m_doubleColor1.tint(outside);
    m_doubleColor2.tint(inside);
}

void DrawPenTypeSegmentedControl::setChalkPenColor(engine::Color3B color) { m_chalkPenColor.tint(color); }

void DrawPenTypeSegmentedControl::segButtonPressedCallback(engine::Ref* sender, engine::ControlEvent) {
    for (int i = 0; i < 5; ++i) {
        if (sender == m_buttons[i]) {
            setSelectedIndex(i);
            m_valueChanged.invoke(this);
            return;
        }
    }
}

} // namespace doodle
