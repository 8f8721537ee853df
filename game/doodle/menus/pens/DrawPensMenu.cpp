#include "game/doodle/menus/pens/DrawPensMenu.hpp"

#include "game/core/strings/LocalisedStrings.hpp"
#include "game/doodle/menus/pens/PenWidthMapping.hpp"
#include "game/doodle/menus/MenuCloseButton.hpp"
#include "game/doodle/menus/MenuTitle.hpp"
#include "game/doodle/resources/ResourcesLoader.hpp"
#include "game/doodle/support/LayoutScale.hpp"
#include "game/doodle/widgets/StarsBar.hpp"
#include "game/doodle/widgets/PopupButton.hpp"

namespace doodle {

namespace {
constexpr int kTitleOverBarZ = 2; // above the pen-type bar and the list
} // namespace

using engine::Vec2;

namespace {
// The two-colour pen's title key differs in case between opening the menu and changing the kind.
const char* const kOpenTitles[5] = {"Pencil", "Highlighter", "Two-color pen", "Chalk", "Color Pen"};
const char* const kChangeTitles[5] = {"Pencil", "Highlighter", "Two-color Pen", "Chalk", "Color Pen"};

const char* titleFor(const char* const (&titles)[5], int penType) {
    return titles[penType >= 0 && penType < 5 ? penType : 0];
}
} // namespace

bool DrawPensMenu::init() {
    if (!Layer::init())
        return false;
    const engine::Size size = getContentSize();
    m_panel = engine::Sprite::create("DrawResources/ui/draw_uibg3.png");
    if (!m_panel)
        return false;
    m_panel->setPosition(Vec2(size.width * 0.5f, size.height * 0.5f - 35 * LayoutScale::s_scale));
    addChild(m_panel, -999);
    buildCloseButton();
    buildTitle();
    buildSlider();
    buildSelectorAndGrid();
    setKeypadEnabled(true);
    return m_closeButton && m_penWidthSlider && m_penTypeSegmentedControl && m_drawPensListLayer;
}

void DrawPensMenu::buildCloseButton() {
    const float s = LayoutScale::s_scale;
    m_closeButton = makeMenuCloseButton();
    if (!m_closeButton)
        return;
    m_closeButton->addTargetWithActionForControlEvents(
        this, &DrawPensMenu::closeButtonPressedCallback, engine::kControlEventTouchUpInside);
    const engine::Size size = getContentSize(), panel = m_panel->getContentSize();
    m_closeButton->setPosition(Vec2((size.width + panel.width) * 0.5f - 15 * s, (size.height + panel.height) * 0.5f - 50 * s));
    addChild(m_closeButton, 999);
}

void DrawPensMenu::buildTitle() {
    const float s = LayoutScale::s_scale;
    const engine::Size panel = m_panel->getContentSize();
    m_titleSticker = makeMenuTitle(localisation::LocalisedStrings::current()->valueForString("Pencil"), &m_titleLabel);
    if (m_titleSticker) {
        // Drawn over the pen-type bar just below it, a little higher than the
        // bar's top: a title with descenders (g, p, Д, ц, 필) keeps them whole.
        m_titleSticker->setPosition(Vec2(panel.width * 0.5f, panel.height - 30 * s));
        m_panel->addChild(m_titleSticker, kTitleOverBarZ);
    }
    StarsBar* stars = StarsBar::create();
    stars->setPosition(Vec2(panel.width * 0.5f, panel.height - 16 * s));
    m_panel->addChild(stars);
}

void DrawPensMenu::buildSlider() {
    const float s = LayoutScale::s_scale;
    const engine::Size panel = m_panel->getContentSize();
    engine::Sprite* track = engine::Sprite::create();
    engine::Sprite* progress = engine::Sprite::create();
    track->setContentSize(engine::Size(170 * s, 37 * s));
    progress->setContentSize(engine::Size(170 * s, 37 * s));
    m_penWidthSlider = engine::ControlSlider::create(track, progress, engine::Sprite::createWithSpriteFrameName("draw_tan.png"));
    if (!m_penWidthSlider)
        return;
    m_penWidthSlider->setDefaultTouchPriority(PopupButton::kTouchPriority);
    m_penWidthSlider->setMinimumValue(0.0f);
    m_penWidthSlider->setMaximumValue(1.0f);
    m_penWidthSlider->setValue(0.5f);
    m_penWidthSlider->setAnchorPoint(Vec2(0.5f, 0.5f));
    m_penWidthSlider->setPosition(Vec2(panel.width * 0.5f - 28 * s, 72 * s));
    // Wired after the first value, so building the menu stores no width.
    m_penWidthSlider->addTargetWithActionForControlEvents(
        this, &DrawPensMenu::penWidthSliderValueChangedCallback, engine::kControlEventValueChanged);
    m_panel->addChild(m_penWidthSlider);
    m_penWidthIndicator = engine::Sprite::create("DrawResources/brush/pen_brush_1.png");
    if (m_penWidthIndicator) {
        m_penWidthIndicator->setColor(engine::Color3B(255, 255, 255));
        m_penWidthIndicator->setPosition(Vec2(panel.width * 0.5f + 100 * s, 72 * s));
        m_panel->addChild(m_penWidthIndicator);
    }
}

void DrawPensMenu::buildSelectorAndGrid() {
    const float s = LayoutScale::s_scale;
    const engine::Size panel = m_panel->getContentSize();
    m_penTypeSegmentedControl = DrawPenTypeSegmentedControl::create();
    if (m_penTypeSegmentedControl) {
        m_penTypeSegmentedControl->setAnchorPoint(Vec2(0.5f, 0.5f));
        m_penTypeSegmentedControl->setListener(this);
        m_penTypeSegmentedControl->setValueChangedSelector(
            &DrawPensMenu::penTypeSegmentedControlValueChangedCallback);
        m_penTypeSegmentedControl->setPosition(Vec2(panel.width * 0.5f, panel.height - 68 * s));
        m_panel->addChild(m_penTypeSegmentedControl);
    }
    m_drawPensListLayer = DrawPensListLayer::create(250 * s, 210 * s);
    if (m_drawPensListLayer) {
        m_drawPensListLayer->setAnchorPoint(Vec2(0.5f, 0.5f));
        m_drawPensListLayer->setListener(this);
        m_drawPensListLayer->setValueChangedSelector(&DrawPensMenu::drawPensListLayerValueChangedCallback);
        m_drawPensListLayer->setPosition(Vec2(panel.width * 0.5f, panel.height * 0.5f));
        m_panel->addChild(m_drawPensListLayer);
    }
}

void DrawPensMenu::setDataControl(const DataControl& data) {
    m_dataControl = data;
    m_penTypeSegmentedControl->setSelectedIndex(data.penType);
    tintSegments();
    showColorCell(data.penType);
    showWidth(data.penType);
    showTitle(titleFor(kOpenTitles, data.penType));
}

void DrawPensMenu::tintSegments() {
    const ResourcesLoader& c = Singleton<ResourcesLoader>::instance();
    const DoubleColor pair = c.getDoubleColors()[static_cast<std::size_t>(
        std::clamp(m_dataControl.doubleColorPenColorIndex, 0, ResourcesLoader::kColorCount - 1))];
    m_penTypeSegmentedControl->setNormalPenColor(c.getUsedColorAtIndex(m_dataControl.normalPenColorIndex));
    m_penTypeSegmentedControl->setLightPenColor(c.getUsedColorAtIndex(m_dataControl.lightPenColorIndex));
    m_penTypeSegmentedControl->setDoubleColorPenColor(pair.outside, pair.inside);
    m_penTypeSegmentedControl->setChalkPenColor(c.getUsedColorAtIndex(m_dataControl.chalkPenColorIndex));
}

void DrawPensMenu::showColorCell(int penType) {
    m_drawPensListLayer->setPenType(penType);
    m_drawPensListLayer->setSelectedIndex(m_dataControl.colorIndexOf(penType));
}

void DrawPensMenu::showWidth(int penType) {
    // Setting the slider fires the width callback, which stores the width read back from it.
    m_penWidthSlider->setValue(PenWidthMapping::sliderValue(penType, m_dataControl.widthOf(penType)));
    if (m_penWidthIndicator)
        m_penWidthIndicator->setScale(PenWidthMapping::indicatorScale(penType, m_dataControl.widthOf(penType)));
}

void DrawPensMenu::showTitle(const char* key) {
    if (!m_titleLabel || !m_titleSticker)
        return;
    m_titleLabel->setString(localisation::LocalisedStrings::current()->valueForString(key));
    m_titleSticker->reload();
}

void DrawPensMenu::notify(engine::MenuCallback selector) { Listener{m_listener, selector}.invoke(this); }

void DrawPensMenu::keyBackClicked() { notify(m_close); }

void DrawPensMenu::closeButtonPressedCallback(engine::Ref*, engine::ControlEvent) { notify(m_close); }

void DrawPensMenu::penWidthSliderValueChangedCallback(engine::Ref*, engine::ControlEvent) {
    const int type = m_dataControl.penType;
    const float width = PenWidthMapping::storedWidth(type, m_penWidthSlider->getValue());
    m_dataControl.setWidthOf(type, width);
    if (m_penWidthIndicator)
        m_penWidthIndicator->setScale(PenWidthMapping::indicatorScale(type, width));
}

void DrawPensMenu::penTypeSegmentedControlValueChangedCallback(engine::Ref*) {
    const int type = m_penTypeSegmentedControl->getSelectedIndex();
    m_dataControl.penType = type;
    showColorCell(type);
    showWidth(type);
    showTitle(titleFor(kChangeTitles, type));
    notify(m_penStyleChanged);
}

void DrawPensMenu::drawPensListLayerValueChangedCallback(engine::Ref*) {
    const int type = m_dataControl.penType;
    const int index = m_drawPensListLayer->getSelectedIndex();
    m_dataControl.setColorIndexOf(type, index);
    if (type != DrawPensListLayer::kRandomColorPen)
        tintSegments();
    notify(m_penStyleChanged);
    notify(m_close);
}

} // namespace doodle
