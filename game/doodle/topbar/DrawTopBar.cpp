#include "game/doodle/topbar/DrawTopBar.hpp"

#include "engine/nodes/Sprite.hpp"
#include "game/doodle/resources/ResourcesLoader.hpp"
#include "game/doodle/support/LayoutScale.hpp"
#include "game/doodle/topbar/PenPictures.hpp"
#include "game/doodle/widgets/ButtonFace.hpp"

namespace doodle {

using engine::ControlState;

namespace {
const char* const kToolNormal = "draw_zjt1.png";
const char* const kToolSelected = "draw_zjtd.png";

template <typename T>
void drop(T*& button) {
    if (button)
        button->removeFromParentAndCleanup(true);
    button = nullptr;
}

/// A tool button with its normal and selected faces, or null.
DrawTopBarButton* toolButton(engine::Scale9Sprite* normal, engine::Scale9Sprite* selected) {
    DrawTopBarButton* button = DrawTopBarButton::create();
    if (!button || !normal)
        return nullptr;
    button->setPreferredSize(normal->getContentSize());
    button->setBackgroundSpriteForState(normal, ControlState::Normal);
    button->setBackgroundSpriteForState(selected, ControlState::Selected);
    return button;
}
} // namespace

DrawTopBar* DrawTopBar::create(float width, float height) {
    return engine::createWith<DrawTopBar>(&DrawTopBar::initWithWidthAndHeight, width, height);
}

bool DrawTopBar::initWithWidthAndHeight(float width, float height) {
    if (!Layer::init())
        return false;
    m_selectedButtonType = kSelectedNone;
    m_penTypeSelectedIndex = m_penColorSelectedIndex = m_stampSelectedIndex = 0;
    setContentSize(engine::Size(width, height));
    if (engine::Sprite* strip = engine::Sprite::create("DrawResources/ui/draw_xdt.png")) {
        strip->setPosition(engine::Vec2(width * 0.5f, height * 0.5f));
        addChild(strip, -1);
    }
    reloadBackButton();
    reloadPenButton();
    reloadStampButton();
    reloadEraserButton();
    return true;
}

DrawTopBarButton* DrawTopBar::buttonForType(int type) const {
    switch (type) {
    case kSelectedPen:
        return m_penButton;
    case kSelectedStamp:
        return m_stampButton;
    case kSelectedEraser:
        return m_eraserButton;
    default:
        return nullptr;
    }
}

void DrawTopBar::setSelectedButtonType(int type) {
    if (type == m_selectedButtonType)
        return;
    if (DrawTopBarButton* previous = buttonForType(m_selectedButtonType))
        previous->setSelected(false);
    m_selectedButtonType = type;
    if (DrawTopBarButton* next = buttonForType(type))
        next->setSelected(true);
}

void DrawTopBar::place(engine::ControlButton* button, float x) {
    button->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    button->setPosition(engine::Vec2(x, getContentSize().height * 0.5f));
    button->setZoomOnTouchDown(false);
    addChild(button);
}

void DrawTopBar::reloadBackButton() {
    drop(m_backButton);
    engine::Scale9Sprite* normal = makeButtonFace("draw_zfh1.png", {{"draw_jtz.png", 1.0f, {}}});
    engine::Scale9Sprite* pressed = makeButtonFace("draw_zfh2.png", {{"draw_jtz.png", 0.9f, {}}});
    m_backButton = normal ? engine::ControlButton::create(normal) : nullptr;
    if (!m_backButton)
        return;
    m_backButton->setPreferredSize(normal->getContentSize());
    m_backButton->setBackgroundSpriteForState(pressed, ControlState::Highlighted);
    place(m_backButton, 4 * LayoutScale::s_scale);
}

void DrawTopBar::reloadPenButton() {
    drop(m_penButton);
    m_penButton = toolButton(makePenFace(kToolNormal, m_penTypeSelectedIndex, m_penColorSelectedIndex, 0.7f),
                             makePenFace(kToolSelected, m_penTypeSelectedIndex, m_penColorSelectedIndex, 1.0f));
    if (!m_penButton)
        return;
    place(m_penButton, 56 * LayoutScale::s_scale);
    if (m_selectedButtonType == kSelectedPen)
        m_penButton->setSelected(true);
}

void DrawTopBar::reloadStampButton() {
    drop(m_stampButton);
    const auto& stamps = Singleton<ResourcesLoader>::instance().getStampFiles();
    const int last = static_cast<int>(stamps.size()) - 1;
    const std::string& frame = stamps[static_cast<std::size_t>(std::clamp(m_stampSelectedIndex, 0, last))].fileName;
    m_stampButton = toolButton(makeButtonFace(kToolNormal, {{frame, 0.5f, {}}}),
                               makeButtonFace(kToolSelected, {{frame, 0.65f, {}}}));
    if (!m_stampButton)
        return;
    place(m_stampButton, 108 * LayoutScale::s_scale);
    if (m_selectedButtonType == kSelectedStamp)
        m_stampButton->setSelected(true);
}

void DrawTopBar::reloadEraserButton() {
    drop(m_eraserButton);
    m_eraserButton = toolButton(makeButtonFace(kToolNormal, {{"draw_xp.png", 0.7f, {}}}),
                                makeButtonFace(kToolSelected, {{"draw_xp.png", 1.0f, {}}}));
    if (!m_eraserButton)
        return;
    place(m_eraserButton, 160 * LayoutScale::s_scale);
    if (m_selectedButtonType == kSelectedEraser)
        m_eraserButton->setSelected(true);
}

} // namespace doodle
