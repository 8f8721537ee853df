#include "game/doodle/menus/stamps/DrawStampsMenu.hpp"

#include "game/core/strings/LocalisedStrings.hpp"
#include "game/doodle/menus/MenuCloseButton.hpp"
#include "game/doodle/menus/MenuTitle.hpp"
#include "game/doodle/support/Listener.hpp"
#include "game/doodle/support/LayoutScale.hpp"
#include "game/doodle/widgets/StarsBar.hpp"
#include "game/doodle/widgets/PopupButton.hpp"

namespace doodle {

using engine::Vec2;

bool DrawStampsMenu::init() {
    if (!Layer::init())
        return false;
    const engine::Size size = getContentSize();
    m_panel = engine::Sprite::create("DrawResources/ui/draw_uibg2.png");
    if (!m_panel)
        return false;
    m_panel->setPosition(Vec2(size.width * 0.5f, size.height * 0.5f - 40 * LayoutScale::s_scale));
    addChild(m_panel, -999);
    buildCloseButton();
    buildTitleAndGrid();
    setKeypadEnabled(true);
    return m_closeButton && m_drawStampsListLayer;
}

void DrawStampsMenu::buildCloseButton() {
    const float s = LayoutScale::s_scale;
    m_closeButton = makeMenuCloseButton();
    if (!m_closeButton)
        return;
    m_closeButton->addTargetWithActionForControlEvents(
        this, &DrawStampsMenu::closeButtonPressedCallback, engine::kControlEventTouchUpInside);
    const engine::Size size = getContentSize(), panel = m_panel->getContentSize();
    m_closeButton->setPosition(Vec2((size.width + panel.width) * 0.5f - 15 * s, (size.height + panel.height) * 0.5f - 45 * s));
    addChild(m_closeButton, 999);
}

void DrawStampsMenu::buildTitleAndGrid() {
    const float s = LayoutScale::s_scale;
    const engine::Size panel = m_panel->getContentSize();
    if (Sticker* title = makeMenuTitle(localisation::LocalisedStrings::current()->valueForString("Stamp"))) {
        title->setPosition(Vec2(panel.width * 0.5f, panel.height - 22 * s));
        m_panel->addChild(title);
    }
    StarsBar* stars = StarsBar::create();
    stars->setPosition(Vec2(panel.width * 0.5f, panel.height - 4 * s));
    m_panel->addChild(stars);
    m_drawStampsListLayer = DrawStampsListLayer::create(260 * s, 280 * s);
    if (!m_drawStampsListLayer)
        return;
    m_drawStampsListLayer->setAnchorPoint(Vec2(0.5f, 0.5f));
    m_drawStampsListLayer->setListener(this);
    m_drawStampsListLayer->setValueChangedSelector(&DrawStampsMenu::drawStampsListLayerValueChangedCallback);
    m_drawStampsListLayer->setPosition(Vec2(panel.width * 0.5f, panel.height * 0.5f + 6 * s));
    m_panel->addChild(m_drawStampsListLayer);
}

void DrawStampsMenu::setSelectedIndex(int index) {
    m_selectedIndex = index;
    m_drawStampsListLayer->setSelectedIndex(index);
}

void DrawStampsMenu::notify(engine::MenuCallback selector) { Listener{m_listener, selector}.invoke(this); }

void DrawStampsMenu::keyBackClicked() { notify(m_close); }

void DrawStampsMenu::closeButtonPressedCallback(engine::Ref*, engine::ControlEvent) { notify(m_close); }

void DrawStampsMenu::drawStampsListLayerValueChangedCallback(engine::Ref*) {
    setSelectedIndex(m_drawStampsListLayer->getSelectedIndex());
    notify(m_stampChanged);
    notify(m_close);
}

} // namespace doodle
