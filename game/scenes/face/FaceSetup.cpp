// Setting the scene up: layers, top strip and arrows, head and tables, the tool tray, hints and blemishes.

#include "engine/actions/Actions.hpp"
#include "engine/nodes/LayerColor.hpp"
#include "engine/nodes/Sprite.hpp"
#include "engine/ui/Menu.hpp"
#include "engine/ui/MenuItemImage.hpp"
#include "game/scenes/face/FaceNodes.hpp"
#include "game/scenes/face/MainOperateScene.hpp"
#include "game/scenes/face/PatientLook.hpp"
#include "game/toolkit/KVBgLayer.hpp"
#include "game/toolkit/KVUtilities.hpp"
#include "game/toolkit/TQTouchableSprite.hpp"

#include "engine/base/Log.hpp"

using engine::Sprite;
using engine::Vec2;

namespace {

constexpr float W = 320.0f; // design box
constexpr float H = 480.0f;
constexpr int kToolZ = 1;
constexpr int kTrayZ = 2;
constexpr int kHintArrowZ = 3; // above the tray, so the press-here arrow shows beside the syringe
constexpr int kSwabIndicatorZ = 10;
constexpr int kOptionalOdds = 100; // an optional blemish is made when (random mod 100) > 50
constexpr int kOptionalThreshold = 50;
const engine::Color4B kHitBoxColour(200, 100, 155, 0);

bool luckyDraw() { return face::randomBelow(kOptionalOdds) > kOptionalThreshold; }

} // namespace

void MainOperateScene::resetTreatmentState() {
    m_pageIndex = 0;
    m_previousPage = 0;
    m_lastActingTool = -1;
    m_busy = m_closeUpActive = m_swabHintShown = m_wipeStarted = m_swabReturning = false;
    m_syringeEngaged = m_syringeSettled = false;
    m_noseSpraying = m_tonicSpraying = false;
    m_noseSprayCount = 0;
    m_patchStage = {1, 1, 1};
    m_patchPrepared.fill(false);
    m_patchDone.fill(false);
    m_waterDropWet.fill(false);
    m_pulledHairs.clear();
    m_waterSoundId = 0;
    m_waterOn = false;
}

std::vector<std::string> MainOperateScene::picturesFor(int patientId) {
    std::vector<std::string> pictures = {"changj2.png", face::patientLook(patientId).headPicture, "zhuozi.png",
                                         "table.png",   "hongwaideng.png", "penshui.png", "ui_ad.png",
                                         "hongwaideng1.png", "maojin.png", "jiguan1.png"};
    return pictures;
}

void MainOperateScene::createLayers() {
    m_figureLayer = engine::Layer::create();
    m_deskLayer = engine::Layer::create();
    m_topLayer = engine::Layer::create();
    m_popupLayer = engine::Layer::create();
    m_backgroundLayer = KVBgLayer::layerWithFile("changj2.png");
    if (!m_backgroundLayer)
        m_backgroundLayer = engine::Layer::create();
    // In the order scene() adds them.
    m_pendingLayers = {m_backgroundLayer, m_figureLayer, m_deskLayer, m_topLayer, m_popupLayer};
    KVUtilities::scaleLayerToMiddleBottom(m_figureLayer, m_designSize);
    KVUtilities::scaleLayerToLeftbottom(m_deskLayer, m_designSize);
    KVUtilities::scaleLayerToLeftTop(m_topLayer, m_designSize);
    KVUtilities::scaleLayerToMiddleBottom(m_popupLayer, m_designSize);
}

void MainOperateScene::createTopStrip() {
    // Never shown: its height is the vertical unit of the layout.
    Sprite* strip = face::pictureSprite("ui_ad.png");
    strip->setAnchorPoint(Vec2(0.0f, 1.0f));
    strip->setPosition(Vec2(0.0f, H));
    if (strip->getContentSize().width > 0.0f)
        strip->setScaleX(W / strip->getContentSize().width);
    strip->setVisible(false);
    m_topLayer->addChild(strip, 1);
    m_topStripHeight = strip->getContentSize().height;
}

void MainOperateScene::createArrows() {
    auto arrow = [this](int tag) {
        engine::MenuItemImage* item = engine::MenuItemImage::create(
            "jiantou2.png", "jiantou1.png", this, menu_selector(MainOperateScene::topMenuCallBack));
        item->setTag(tag);
        return item;
    };
    m_backArrow = arrow(kBackArrowTag);
    m_nextArrow = arrow(kNextArrowTag);
    const engine::Size size = m_nextArrow->getContentSize();
    const float y = H - m_topStripHeight - 0.3f * size.height;
    m_backArrow->setScaleX(-1.0f);
    m_backArrow->setPosition(Vec2(0.5f * size.width, y));
    m_backArrow->setVisible(false);
    m_nextArrow->setPosition(Vec2(W - 0.5f * size.width, y));
    m_arrowMenu = engine::Menu::create({m_backArrow, m_nextArrow});
    m_arrowMenu->setPosition(Vec2(0.0f, 0.0f));
    m_topLayer->addChild(m_arrowMenu);
}

void MainOperateScene::placeHead() {
    m_head->setPosition(Vec2((W - m_head->getContentSize().width) * 0.5f, -0.6f * m_topStripHeight));
}

void MainOperateScene::placeTables() {
    auto table = [this](engine::Node* layer, float y, int z) {
        Sprite* desk = face::pictureSprite("zhuozi.png");
        desk->setAnchorPoint(Vec2(0.0f, 0.0f));
        desk->setPosition(Vec2(0.0f, y));
        if (desk->getContentSize().width > 0.0f)
            desk->setScaleX(W / desk->getContentSize().width);
        layer->addChild(desk, z);
    };
    table(m_deskLayer, -0.3f * m_topStripHeight, 0);
    // The figure's own table travels with it into the later scenes.
    table(m_figureLayer, -1.4f * m_topStripHeight, 2);
}

// --- the tool tray -------------------------------------------------------------

void MainOperateScene::addTrayTable(int page) {
    Sprite* table = face::pictureSprite("table.png");
    table->setPosition(Vec2(W * (0.5f + page), 0.6f * table->getContentSize().height));
    m_toolTray->addChild(table, 0);
}

TQTouchableSprite* MainOperateScene::addTool(int index, const char* picture, engine::Node* parent,
                                             const Vec2& anchor, const Vec2& position) {
    TQTouchableSprite* tool = TQTouchableSprite::spriteWithFileName(picture);
    if (!tool) {
        engine::log("FACE", "cannot make tool %d from '%s'", index, picture);
        return nullptr;
    }
    tool->setDelegate(this);
    tool->setTouchEnabled(true);
    parent->addChild(tool, kToolZ);
    tool->setTag(kToolTagBase + index);
    tool->setAnchorPoint(anchor);
    tool->setPosition(position);
    m_trayPositions.push_back(position);
    m_tools.push_back(tool);
    return tool;
}

void MainOperateScene::initToolBar() {
    m_tools.clear();
    m_trayPositions.clear();
    m_toolTray = engine::Layer::create();
    m_toolTray->setAnchorPoint(Vec2(0.0f, 0.0f));
    m_toolTray->setContentSize(engine::Size(kPageCount * W, 1.3f * H));
    m_toolTray->setPosition(Vec2(0.0f, -0.3f * m_topStripHeight));
    m_deskLayer->addChild(m_toolTray, kTrayZ);

    // The sizes a tool's rest position depends on are only known once it exists.
    auto sized = [](const char* picture) { return face::pictureSprite(picture)->getContentSize(); };
    const float tableH = sized("table.png").height;

    addTrayTable(0);
    const engine::Size lamp = sized("hongwaideng.png");
    addLampDecorations(addTool(kLamp, "hongwaideng.png", m_deskLayer, Vec2(1, 0.5f), Vec2(0.2f * lamp.width, 0.7f * H)));
    addTool(kSyringe, "zhenguan2.png", m_toolTray, Vec2(0.5f, 1), Vec2(0.25f * W, 1.1f * sized("zhenguan2.png").height));
    addTool(kSwab, "mianbang.png", m_toolTray, Vec2(0.5f, 1), Vec2(0.5f * W, 1.1f * sized("mianbang.png").height));
    addTool(kTonic, "shengfaye1.png", m_toolTray, Vec2(0.758f, 0.863f),
            Vec2(0.8f * W, 1.15f * sized("shengfaye1.png").height));

    addTrayTable(1);
    addTool(kSprayBottle, "penhu1.png", m_toolTray, Vec2(0.927f, 0.711f), Vec2(1.25f * W, sized("penhu1.png").height));
    addTool(kPimpleRemover, "qudou1.png", m_toolTray, Vec2(0.5f, 0.925f), Vec2(1.4f * W, 1.22f * tableH));
    const float ointmentH = sized("yaogao1.png").height;
    addTool(kOintment, "yaogao1.png", m_toolTray, Vec2(0.5f, 1), Vec2(1.6f * W, 1.25f * ointmentH));
    addLaserDecorations(addTool(kLaserPen, "jiguan1.png", m_toolTray, Vec2(0.5f, 1), Vec2(1.85f * W, 1.25f * ointmentH)));

    addTrayTable(2);
    addTool(kBandAid, "chuangketie.png", m_toolTray, Vec2(0.5f, 0.5f), Vec2(2.2f * W, 0.55f * tableH));
    TQTouchableSprite* hose = addTool(kHose, "penshui.png", m_toolTray, Vec2(0, 0.965f), Vec2(2.35f * W, 1.05f * tableH));
    if (hose) {
        // Only the gun's grip, the left half, picks the hose up.
        const engine::Size size = hose->getContentSize();
        hose->setRect(engine::Rect(0.0f, 0.0f, 0.5f * size.width, size.height));
    }
    addTool(kTowel, "maojin.png", m_toolTray, Vec2(0.5f, 0.98f), Vec2(2.65f * W, 0.9f * sized("maojin.png").height));
    addTool(kTweezers, "niezi2.png", m_toolTray, Vec2(0.5f, 1), Vec2(2.85f * W, 1.25f * sized("niezi2.png").height));
}

void MainOperateScene::addLampDecorations(TQTouchableSprite* lamp) {
    if (!lamp)
        return;
    m_lampGlow = face::pictureSprite("hongwaideng1.png");
    const engine::Size glow = m_lampGlow->getContentSize();
    const float g = glow.width;
    m_lampGlow->setAnchorPoint(Vec2(0.5f, 0.0f));
    m_lampGlow->setPosition(Vec2(lamp->getContentSize().width - 0.43f * g, -0.6f * glow.height));
    m_lampGlow->setOpacity(0);
    lamp->addChild(m_lampGlow, -1);
    m_lampHitBox = engine::LayerColor::create(kHitBoxColour, 0.7f * g, 0.4f * g);
    m_lampHitBox->setPosition(Vec2(0.15f * g, 0.15f * g));
    m_lampGlow->addChild(m_lampHitBox);
}

void MainOperateScene::addLaserDecorations(TQTouchableSprite* pen) {
    if (!pen)
        return;
    m_laserDot = face::pictureSprite("jiguan2.png");
    m_laserDot->setPosition(Vec2(0.5f * 42.0f, 0.5f * 864.0f));
    m_laserDot->setVisible(false);
    pen->addChild(m_laserDot);
    m_laserBeam = face::pictureSprite("jiguan3.png");
    m_laserBeam->setAnchorPoint(Vec2(0.5f, 1.0f));
    const engine::Size size = pen->getContentSize();
    // The beam's position is its tip, the burning point.
    m_laserBeam->setPosition(Vec2(0.49f * size.width, 0.99f * size.height + m_laserBeam->getContentSize().height));
    m_laserBeam->setOpacity(0);
    pen->addChild(m_laserBeam, -1);
}

// --- hints -----------------------------------------------------------------------

void MainOperateScene::createHints() {
    using namespace engine;
    m_helpBubble = face::pictureSprite("help_0.png");
    m_helpBubble->setScale(0.3f);
    m_helpBubble->setOpacity(0);
    m_helpBubble->setPosition(Vec2(W - 0.5f * m_helpBubble->getContentSize().width, 0.65f * H));
    m_topLayer->addChild(m_helpBubble);

    m_hintArrow = face::pictureSprite("jiantou.png");
    m_hintArrow->setOpacity(100);
    m_hintArrow->setScale(0.5f);
    m_hintArrow->setAnchorPoint(Vec2(0.5f, 1.0f));
    m_hintArrow->setRotation(45.0f);
    m_hintArrow->setPosition(Vec2(0.82f * W, 0.28f * H));
    m_hintArrow->setVisible(false);
    m_deskLayer->addChild(m_hintArrow, kHintArrowZ);
    m_hintArrow->runAction(RepeatForever::create(Sequence::create(
        {Spawn::create({ScaleTo::create(0.3f, 1.0f), FadeIn::create(0.3f)}),
         Spawn::create({ScaleTo::create(0.3f, 0.5f), FadeTo::create(0.3f, 100)})})));

    m_swabIndicator = face::pictureSprite("mianbang.png");
    m_swabIndicator->setAnchorPoint(Vec2(0.5f, 1.0f));
    m_swabIndicator->setPosition(Vec2(0.0f, 0.0f));
    m_swabIndicator->setVisible(false);
    m_swabIndicator->setScale(0.9f);
    m_swabIndicator->setRotation(-45.0f);
    m_swabIndicator->setOpacity(150);
    m_head->addChild(m_swabIndicator, kSwabIndicatorZ);
    m_swabIndicator->runAction(RepeatForever::create(
        Sequence::create({ScaleTo::create(0.2f, 1.1f), ScaleTo::create(0.2f, 0.9f)})));
}

// --- random blemishes --------------------------------------------------------------

Sprite* MainOperateScene::addBlemish(SpriteList& list, const char* picture, const Vec2& artwork, bool strip,
                                     float rotation, int z) {
    Sprite* blemish = face::pictureSprite(picture);
    Vec2 position = artwork * 0.5f;
    if (strip)
        position.y += 0.6f * m_topStripHeight;
    blemish->setPosition(position);
    blemish->setRotation(rotation);
    m_head->addChild(blemish, z);
    list.emplace_back(blemish);
    return blemish;
}

void MainOperateScene::createAllDirtyThings() {
    createBlisters();
    createPimples();
    createCuts();
    createHairs();
    createDirtAndWater();
    m_scarSprites.clear();
}

void MainOperateScene::createBlisters() {
    SpriteList& list = m_blisterSprites;
    addBlemish(list, "nongpao.png", Vec2(404, 435), false, 0, 1);
    if (luckyDraw())
        addBlemish(list, "nongpao1.png", Vec2(532, 435), true, 0, 1);
    if (luckyDraw())
        addBlemish(list, "nongpao2.png", Vec2(190, 280), true, 0, 1);
    addBlemish(list, "nongpao.png", Vec2(146, 405), false, 0, 1);
}

void MainOperateScene::createPimples() {
    SpriteList& list = m_pimpleSprites;
    addBlemish(list, "dd_1.png", Vec2(186, 354), true, 0, 1);
    if (luckyDraw())
        addBlemish(list, "dd_2.png", Vec2(430, 320), false, 0, 1);
    addBlemish(list, "dd_1.png", Vec2(522, 488), false, 0, 1);
    if (luckyDraw())
        addBlemish(list, "dd_2.png", Vec2(336, 600), false, 0, 1);
    addBlemish(list, "dd_1.png", Vec2(524, 600), false, 0, 1);
    if (luckyDraw())
        addBlemish(list, "dd_2.png", Vec2(240, 465), false, 0, 1);
}

void MainOperateScene::createCuts() {
    SpriteList& list = m_cutSprites;
    addBlemish(list, "sk_1.png", Vec2(463, 458), false, -40, 1);
    if (luckyDraw())
        addBlemish(list, "sk_2.png", Vec2(180, 457), false, -20, 1);
    addBlemish(list, "sk_2.png", Vec2(515, 437), false, 20, 1);
    if (luckyDraw())
        addBlemish(list, "sk_1.png", Vec2(131, 472), false, 30, 1);
}

void MainOperateScene::createHairs() {
    SpriteList& list = m_hairSprites;
    // The hair's root is its anchor: near the top centre, or the top-right corner for "mao3.png".
    auto hair = [this, &list](const char* picture, const Vec2& artwork, float rotation) {
        Sprite* h = addBlemish(list, picture, artwork, true, rotation, 3);
        const bool curl = std::string(picture) == "mao3.png";
        h->setAnchorPoint(curl ? Vec2(1.0f, 0.96f) : Vec2(0.5f, 0.94f));
    };
    hair("mao1.png", Vec2(156, 278), 0);
    if (luckyDraw())
        hair("mao2.png", Vec2(204, 254), 45);
    hair("mao3.png", Vec2(433, 300), -50);
    if (luckyDraw())
        hair("mao2.png", Vec2(477, 288), -90);
    hair("mao3.png", Vec2(432, 289), -130);
    if (luckyDraw())
        hair("mao1.png", Vec2(175, 299), -120);
}

void MainOperateScene::createDirtAndWater() {
    SpriteList& dirt = m_dirtSprites;
    addBlemish(dirt, "zdx_1.png", Vec2(462, 410), false, 0, 1);
    addBlemish(dirt, "zdx_2.png", Vec2(110, 451), false, 0, 1);
    addBlemish(dirt, "zdx_3.png", Vec2(236, 425), false, 0, 1);
    addBlemish(dirt, "zdx_4.png", Vec2(384, 322), true, 0, 1);
    addBlemish(dirt, "zdx_5.png", Vec2(447, 354), false, 0, 1);
    addBlemish(dirt, "zdx_6.png", Vec2(194, 402), false, 0, 1);
    addBlemish(dirt, "zdx_7.png", Vec2(235, 310), false, 80, 1);
    // Index 0 is the left cheek's drops, 1 the right's; both start invisible.
    addBlemish(m_waterDropSprites, "water1.png", Vec2(213, 287), false, 0, 1)->setOpacity(0);
    addBlemish(m_waterDropSprites, "water2.png", Vec2(410, 286), false, 0, 1)->setOpacity(0);
}
