// The tool tray: tools and their rest places, movement limits, the held tool, the help bubble, arrows and paging.

#include "game/scenes/face/ToolTray.hpp"

#include "engine/core/scene/Director.hpp"

#include "engine/core/actions/Actions.hpp"
#include "engine/base/Log.hpp"
#include "engine/nodes/Sprite.hpp"
#include "engine/core/scene/Layer.hpp"
#include "engine/ui/Menu.hpp"
#include "engine/ui/MenuItemImage.hpp"
#include "game/core/app/DesignBox.hpp"
#include "game/scenes/face/FaceNodes.hpp"
#include "game/scenes/face/FaceStage.hpp"
#include "game/toolkit/TouchableSprite.hpp"

#include <cstdio>

using engine::Sprite;
using engine::Vec2;

namespace face {

namespace {

constexpr float W = DesignBox::kWidth;
constexpr float H = DesignBox::kHeight;
constexpr int kToolZ = 1;
constexpr int kTrayZ = 2;
constexpr int kHeldZ = 100;
constexpr float kReturnTime = 0.2f;    // a released tool flies home, seconds
constexpr float kPageSlideTime = 0.3f; // tray and lamp slides, seconds
constexpr float kLampShowing = 0.42f;  // of the lamp's width in view at rest (its red lamp and a piece of arm)
constexpr float kHelpPop = 0.2f;
constexpr float kHelpFade = 0.1f;
constexpr float kHelpTopMargin = 1.0f; // between the tonic's help bubble and the window's top edge, points

} // namespace

// --- set-up ----------------------------------------------------------------------------

void ToolTray::createArrows(float topStripHeight, engine::Ref* target, engine::MenuCallback selector) {
    auto arrow = [&](int tag) {
        engine::MenuItemImage* item = engine::MenuItemImage::create("jiantou2.png", "jiantou1.png", target, selector);
        item->setTag(tag);
        return item;
    };
    m_backArrow = arrow(kBackArrowTag);
    m_nextArrow = arrow(kNextArrowTag);
    const engine::Size size = m_nextArrow->getContentSize();
    const float y = H - topStripHeight - 0.3f * size.height;
    m_backArrow->setScaleX(-1.0f);
    m_backArrow->setPosition(Vec2(0.5f * size.width, y));
    m_backArrow->setVisible(false);
    // At the window's right edge on every shape: off the hair and the scalp patches at 3:4.
    m_nextArrow->setPosition(Vec2(windowRightEdge() - 0.5f * size.width, y));
    engine::Menu* menu = engine::Menu::create({m_backArrow, m_nextArrow});
    menu->setPosition(Vec2(0.0f, 0.0f));
    m_stage.topLayer->addChild(menu);
}

void ToolTray::addTrayTable(int page) {
    Sprite* table = pictureSprite("table.png");
    table->setPosition(Vec2(W * (0.5f + page), 0.6f * table->getContentSize().height));
    m_toolTray->addChild(table, 0);
    // A wider window than the design shows past its page: only the page in
    // view has its tub, and the one it slides to while it slides.
    table->setVisible(page == 0);
    m_tables.push_back(table);
}

void ToolTray::showTables(int page, int otherPage) {
    for (std::size_t i = 0; i < m_tables.size(); ++i)
        m_tables[i]->setVisible(int(i) == page || int(i) == otherPage);
}

TouchableSprite* ToolTray::addTool(int index, const char* picture, engine::Node* parent, const Vec2& anchor,
                                     const Vec2& position, TouchableSpriteDelegate* delegate) {
    TouchableSprite* tool = TouchableSprite::spriteWithFileName(picture);
    if (!tool) {
        engine::log("FACE", "cannot make tool %d from '%s'", index, picture);
        return nullptr;
    }
    tool->setDelegate(delegate);
    tool->setTouchEnabled(true);
    parent->addChild(tool, kToolZ);
    tool->setTag(kToolTagBase + index);
    tool->setAnchorPoint(anchor);
    tool->setPosition(position);
    m_trayPositions.push_back(position);
    m_tools.push_back(tool);
    return tool;
}

engine::Layer* ToolTray::build(float topStripHeight, TouchableSpriteDelegate* d) {
    m_topStripHeight = topStripHeight;
    m_tools.clear();
    m_trayPositions.clear();
    m_tables.clear();
    m_toolTray = engine::Layer::create();
    m_toolTray->setAnchorPoint(Vec2(0.0f, 0.0f));
    m_toolTray->setContentSize(engine::Size(kPageCount * W, 1.3f * H));
    m_toolTray->setPosition(Vec2(0.0f, -0.3f * m_topStripHeight));
    engine::Layer* desk = m_stage.deskLayer;
    desk->addChild(m_toolTray, kTrayZ);

    // The sizes a tool's rest position depends on are only known once it exists.
    auto sized = [](const char* picture) { return pictureSprite(picture)->getContentSize(); };
    const float tableH = sized("table.png").height;
    engine::Layer* tray = m_toolTray;

    addTrayTable(0);
    // The lamp hangs on an arm from the left wall: the arm runs off the edge,
    // the whole red lamp is in view.
    addTool(kLamp, "hongwaideng.png", desk, Vec2(1, 0.5f),
            Vec2(kLampShowing * sized("hongwaideng.png").width, 0.7f * H), d);
    addTool(kSyringe, "zhenguan2.png", tray, Vec2(0.5f, 1), Vec2(0.25f * W, 1.1f * sized("zhenguan2.png").height), d);
    addTool(kSwab, "mianbang.png", tray, Vec2(0.5f, 1), Vec2(0.5f * W, 1.1f * sized("mianbang.png").height), d);
    addTool(kTonic, "shengfaye1.png", tray, Vec2(0.758f, 0.863f), Vec2(0.8f * W, 1.15f * sized("shengfaye1.png").height), d);

    addTrayTable(1);
    addTool(kSprayBottle, "penhu1.png", tray, Vec2(0.927f, 0.711f), Vec2(1.25f * W, sized("penhu1.png").height), d);
    addTool(kPimpleRemover, "qudou1.png", tray, Vec2(0.5f, 0.925f), Vec2(1.4f * W, 1.22f * tableH), d);
    const float ointmentH = sized("yaogao1.png").height;
    addTool(kOintment, "yaogao1.png", tray, Vec2(0.5f, 1), Vec2(1.6f * W, 1.25f * ointmentH), d);
    addTool(kLaserPen, "jiguan1.png", tray, Vec2(0.5f, 1), Vec2(1.85f * W, 1.25f * ointmentH), d);

    addTrayTable(2);
    addTool(kBandAid, "chuangketie.png", tray, Vec2(0.5f, 0.5f), Vec2(2.2f * W, 0.55f * tableH), d);
    addTool(kHose, "penshui.png", tray, Vec2(0, 0.965f), Vec2(2.35f * W, 1.05f * tableH), d);
    addTool(kTowel, "maojin.png", tray, Vec2(0.5f, 0.98f), Vec2(2.65f * W, 0.9f * sized("maojin.png").height), d);
    addTool(kTweezers, "niezi2.png", tray, Vec2(0.5f, 1), Vec2(2.85f * W, 1.25f * sized("niezi2.png").height), d);
    return m_toolTray;
}

// The top layer is pinned to the left and scaled by the fit, so the window's
// right edge is at a different x of the layer on every shape.
float ToolTray::windowRightEdge() const {
    const engine::Node* top = m_stage.topLayer;
    return (engine::Director::getInstance()->getWinSize().width - top->getPositionX()) /
           (top->getScaleX() > 0.0f ? top->getScaleX() : 1.0f);
}

void ToolTray::createHelpBubble() {
    m_helpBubble = pictureSprite("help_0.png");
    m_helpBubble->setScale(0.3f);
    m_helpBubble->setOpacity(0);
    m_helpBubbleHome = Vec2(W - 0.5f * m_helpBubble->getContentSize().width, 0.65f * H);
    m_helpBubble->setPosition(m_helpBubbleHome);
    m_stage.topLayer->addChild(m_helpBubble);
}

int ToolTray::toolIndex(const engine::Node* tool) {
    if (!tool)
        return -1;
    const int index = tool->getTag() - kToolTagBase;
    return index >= 0 && index < kToolCount ? index : -1;
}

// --- movement limits ---------------------------------------------------------------

void ToolTray::applyMovementLimit(engine::Node* tool, int index) {
    if (index == kLamp)
        limitLamp(tool);
    else if (index == kLaserPen)
        limitLaserPen(tool);
    else if (index == kHose)
        limitHose(tool);
}

void ToolTray::limitLamp(engine::Node* tool) {
    Vec2 p = tool->getPosition();
    const float width = tool->getContentSize().width;
    if (p.x < 0.1f * W)
        p.x = 0.1f * W;
    else if (p.x > width)
        p.x = width;
    tool->setPosition(p);
}

void ToolTray::limitLaserPen(engine::Node* tool) {
    Vec2 p = tool->getPosition();
    const float height = tool->getContentSize().height;
    if (p.y < 0.15f * H)
        p.y = 0.15f * H;
    else if (p.y > height)
        p.y = height;
    tool->setPosition(p);
}

void ToolTray::limitHose(engine::Node* tool) {
    Vec2 p = tool->getPosition();
    const float height = tool->getContentSize().height;
    if (p.y > 0.9f * height)
        p.y = 0.9f * height;
    else if (p.y < 0.2f * height)
        p.y = 0.2f * height;
    if (p.x < 2.2f * W)
        p.x = 2.2f * W;
    else if (p.x > 2.97f * W)
        p.x = 2.97f * W;
    tool->setPosition(p);
}

// --- held and home -------------------------------------------------------------------

void ToolTray::hold(engine::Node* tool) { tool->setZOrder(kHeldZ); }

engine::FiniteTimeAction* ToolTray::backHome() {
    return engine::CallFuncN::create(&m_scene, [this](engine::Node* tool) { m_toolHome(tool); });
}

void ToolTray::sendHome(TouchableSprite* tool, int index) {
    tool->setZOrder(kToolZ);
    tool->setTouchEnabled(false);
    tool->runAction(engine::Sequence::create(
        {engine::MoveTo::create(kReturnTime, m_trayPositions[index]), backHome()}));
}

// --- arrows, tools, help ----------------------------------------------------------------

void ToolTray::showArrows(bool back, bool next) {
    m_backArrow->setVisible(back);
    m_nextArrow->setVisible(next);
}

void ToolTray::showTools(int first, int last, bool visible) {
    for (int i = first; i <= last && i < int(m_tools.size()); ++i)
        m_tools[i]->setVisible(visible);
}

void ToolTray::popHelpBubble(int index) {
    char picture[32];
    std::snprintf(picture, sizeof picture, "help_%d.png", index);
    m_helpBubble->setScale(0.3f);
    m_helpBubble->setOpacity(0);
    showPicture(m_helpBubble, picture);
    m_helpBubble->setPosition(helpBubblePlace(index));
    m_helpBubble->stopAllActions();
    m_helpBubble->runAction(engine::Sequence::create(
        {engine::Spawn::create({engine::FadeIn::create(kHelpPop), engine::ScaleTo::create(kHelpPop, 1.15f)}),
         engine::ScaleTo::create(kHelpPop, 1.0f)}));
}

engine::Vec2 ToolTray::helpBubblePlace(int index) const {
    const engine::Size size = m_helpBubble->getContentSize();
    // The tonic works on the scalp, where every other bubble stands: its own
    // bubble keeps to the window's top right corner, above the patches and the
    // bottle hanging from them, and right of the middle patch on a 3:4 window,
    // where the band above the right patch is barely as high as the bubble
    // (the arrows up there are hidden while a tool is held).
    if (index == kTonic)
        return Vec2(windowRightEdge() - 0.5f * size.width, H - kHelpTopMargin - 0.5f * size.height);
    return m_helpBubbleHome;
}

void ToolTray::fadeHelpBubble() {
    m_helpBubble->stopAllActions();
    m_helpBubble->runAction(engine::FadeOut::create(kHelpFade));
}

void ToolTray::dimHelpBubble() {
    m_helpBubble->stopAllActions();
    m_helpBubble->runAction(engine::FadeTo::create(kHelpFade, 0));
}

// --- paging ------------------------------------------------------------------------------

void ToolTray::slideTrayTo(int page) {
    showTables(page, m_previousPage);
    m_toolTray->runAction(engine::Sequence::create(
        {engine::MoveTo::create(kPageSlideTime, Vec2(-W * page, -0.3f * m_topStripHeight)), engine::CallFunc::create(&m_scene, [this] { traySlid(); })}));
}

void ToolTray::slideLamp(float shareOfWidth) {
    TouchableSprite* lamp = m_tools[kLamp];
    lamp->stopAllActions();
    lamp->runAction(
        engine::MoveTo::create(kPageSlideTime, Vec2(shareOfWidth * lamp->getContentSize().width, lamp->getPositionY())));
}

void ToolTray::pageBack() {
    if (m_pageIndex == 0)
        return;
    m_previousPage = m_pageIndex--;
    slideTrayTo(m_pageIndex);
    if (m_pageIndex == 1)
        showTools(kSprayBottle, kLaserPen, true);
    if (m_pageIndex == 0) {
        showTools(kLamp, kTonic, true);
        // Back on the first page the lamp slides into view again.
        if (m_previousPage == 1)
            slideLamp(kLampShowing);
    }
    showArrows(false, false);
}

void ToolTray::pageNext() {
    m_previousPage = m_pageIndex++;
    slideTrayTo(m_pageIndex);
    if (m_pageIndex == 1) {
        showTools(kSprayBottle, kLaserPen, true);
        if (m_previousPage == 0)
            slideLamp(-0.1f);
    }
    if (m_pageIndex == 2)
        showTools(kBandAid, kTweezers, true);
    showArrows(false, false);
}

void ToolTray::traySlid() {
    showTables(m_pageIndex, m_pageIndex);
    switch (m_pageIndex) {
    case 0:
        showTools(kSprayBottle, kTweezers, false);
        showArrows(false, true);
        break;
    case 1:
        // The lamp has slid out of view and keeps its visibility.
        showTools(kSyringe, kTonic, false);
        showTools(kBandAid, kTweezers, false);
        showArrows(true, true);
        break;
    default:
        showTools(kLamp, kLaserPen, false);
        showArrows(true, true);
        break;
    }
}

} // namespace face
