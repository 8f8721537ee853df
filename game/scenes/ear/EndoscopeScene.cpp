// Building the ear examination scene: layers, top strip, next arrow, table, help picture; on entry the figure, the endoscope and the target.

#include "game/scenes/ear/EndoscopeScene.hpp"

#include "engine/actions/Actions.hpp"
#include "engine/base/Log.hpp"
#include "engine/nodes/Sprite.hpp"
#include "engine/render/TextureCache.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/Menu.hpp"
#include "engine/ui/MenuItemImage.hpp"
#include "game/core/app/GameSharedService.hpp"
#include "game/toolkit/KVBgLayer.hpp"
#include "game/toolkit/KVUtilities.hpp"
#include "game/toolkit/TQTouchableSprite.hpp"
#include "game/scenes/inside/CleanScene.hpp"
#include "game/scenes/result/DisplayScene.hpp"

using engine::Vec2;

namespace {

constexpr float W = 320.0f; // design box
constexpr float H = 480.0f;
constexpr int kStageZ = 1;
constexpr int kDeskZ = 2;
constexpr int kTopZ = 4;
constexpr int kTopStripZ = 1;
constexpr int kTargetZ = 10;
constexpr int kEndoscopeZ = 100;
constexpr float kHelpStartScale = 0.3f;
constexpr float kTargetStartScale = 0.8f;
constexpr float kPulseTime = 0.3f;

/// A sprite of `picture`, or an untextured one when it cannot be loaded (the
/// texture cache has said why), so the layout always has its node.
engine::Sprite* pictureSprite(const char* picture) {
    if (engine::Sprite* sprite = engine::Sprite::create(picture))
        return sprite;
    return engine::Sprite::create();
}

} // namespace

engine::Scene* EndoscopeScene::scene() {
    engine::TextureCache::instance().removeUnusedTextures();
    engine::Scene* scene = engine::Scene::create();
    EndoscopeScene* layer = create();
    if (!scene || !layer)
        return nullptr;
    scene->addChild(layer, 0);
    // Added after the layer, so it is drawn over the layer's own (empty) content.
    if (layer->m_pBackgroundHolder)
        scene->addChild(layer->m_pBackgroundHolder.get(), 0);
    scene->addChild(layer->m_pStageHolder.get(), kStageZ);
    scene->addChild(layer->m_pDeskHolder.get(), kDeskZ);
    scene->addChild(layer->m_pTopHolder.get(), kTopZ);
    // The engine scene owns them from now on.
    layer->m_pBackgroundHolder.reset();
    layer->m_pStageHolder.reset();
    layer->m_pDeskHolder.reset();
    layer->m_pTopHolder.reset();
    return scene;
}

EndoscopeScene* EndoscopeScene::create() {
    EndoscopeScene* layer = new EndoscopeScene();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

EndoscopeScene::~EndoscopeScene() {
    unscheduleAllSelectors();
    stopAllActions();
    // The figure stays with GameSharedService for the next scene that shows it.
    m_tools.clear();
}

TQTouchableSprite* EndoscopeScene::endoscope() const { return m_tools.empty() ? nullptr : m_tools.front().get(); }

std::vector<std::string> EndoscopeScene::picturesShown() {
    return {"changj1.png", "help_12.png", "xianweijin.png", "tip.png", "jiantou1.png", "jiantou2.png"};
}

bool EndoscopeScene::init() {
    if (!KVBaseScene::init())
        return false;
    m_designSize = engine::Size(W, H);
    setTouchEnabled(true);
    m_patientId = GameSharedService::getGameInstance()->m_nPatientId;
    m_tools.clear();
    m_homePositions.clear();
    createLayers();
    createTopStrip();
    createNextArrow();
    createTable();
    createHelpPicture();
    // On from here: into the inside view, or next to the result.
    std::vector<std::string> next = CleanScene::picturesShown();
    for (const std::string& picture : DisplayScene::picturesShown())
        next.push_back(picture);
    engine::TextureCache::instance().preload(next);
    return true;
}

void EndoscopeScene::createLayers() {
    m_pStageLayer = engine::Layer::create();
    m_pDeskLayer = engine::Layer::create();
    m_pTopLayer = engine::Layer::create();
    m_pStageHolder = m_pStageLayer;
    m_pDeskHolder = m_pDeskLayer;
    m_pTopHolder = m_pTopLayer;
    m_pBackgroundHolder = KVBgLayer::layerWithFile("changj1.png");
    KVUtilities::scaleLayerToLeftTop(m_pStageLayer, m_designSize);
    KVUtilities::scaleLayerToLeftTop(m_pTopLayer, m_designSize);
    KVUtilities::scaleLayerToLeftbottom(m_pDeskLayer, m_designSize);
}

void EndoscopeScene::createTopStrip() {
    // Never shown: its height is the layout's vertical unit.
    engine::Sprite* strip = pictureSprite("ui_ad.png");
    m_pTopLayer->addChild(strip, kTopStripZ);
    strip->setAnchorPoint(Vec2(0.0f, 1.0f));
    strip->setPosition(Vec2(0.0f, H));
    if (strip->getContentSize().width > 0.0f)
        strip->setScaleX(W / strip->getContentSize().width);
    strip->setVisible(false);
    m_topStripHeight = strip->getContentSize().height;
}

void EndoscopeScene::createNextArrow() {
    m_pNextArrow = engine::MenuItemImage::create("jiantou2.png", "jiantou1.png", this,
                                                 menu_selector(EndoscopeScene::topMenuCallBack));
    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(Vec2(0.0f, 0.0f));
    m_pTopLayer->addChild(menu);
    if (!m_pNextArrow)
        return;
    m_pNextArrow->setTag(kNextArrowTag);
    const engine::Size size = m_pNextArrow->getContentSize();
    m_pNextArrow->setPosition(Vec2(W - size.width * 0.5f, H - m_topStripHeight - 0.2f * size.height));
    menu->addItem(m_pNextArrow);
}

void EndoscopeScene::createTable() {
    m_pTable = pictureSprite("zhuozi.png");
    m_pDeskLayer->addChild(m_pTable);
    m_pTable->setAnchorPoint(Vec2(0.0f, 0.0f));
    m_pTable->setPosition(Vec2(0.0f, -0.3f * m_topStripHeight));
    if (m_pTable->getContentSize().width > 0.0f)
        m_pTable->setScaleX(W / m_pTable->getContentSize().width);
}

void EndoscopeScene::createHelpPicture() {
    m_pHelpPicture = pictureSprite("help_12.png");
    m_pHelpPicture->setScale(kHelpStartScale);
    m_pHelpPicture->setOpacity(0);
    m_pTopLayer->addChild(m_pHelpPicture);
    const engine::Size size = m_pHelpPicture->getContentSize();
    m_pHelpPicture->setPosition(Vec2(size.width * 0.5f, H - m_topStripHeight - size.height * 0.5f));
}

void EndoscopeScene::onEnter() {
    takeOverPatientFigure();
    createEndoscope();
    createTargetMarker();
    KVBaseScene::onEnter();
}

void EndoscopeScene::takeOverPatientFigure() {
    engine::Node* figure = GameSharedService::getGameInstance()->m_pPatientNode.get();
    if (!figure) {
        engine::log("EAR", "no patient figure to show");
        return;
    }
    if (figure->getParent() == m_pStageLayer)
        return;
    // The shared state keeps its own reference while the figure changes parents;
    // clean-up stops whatever the previous scene still had running on it.
    engine::RefPtr<engine::Node> keep(figure);
    if (figure->getParent())
        figure->removeFromParentAndCleanup(true);
    m_pStageLayer->addChild(figure);
    figure->setPosition(Vec2(0.0f, 0.0f));
}

void EndoscopeScene::createEndoscope() {
    if (!m_tools.empty())
        return;
    TQTouchableSprite* scope = TQTouchableSprite::spriteWithFileName("xianweijin.png");
    if (!scope) {
        engine::log("EAR", "no endoscope: 'xianweijin.png' could not be loaded");
        return;
    }
    scope->setDelegate(this);
    scope->setTouchEnabled(true);
    m_pStageLayer->addChild(scope, kEndoscopeZ, kEndoscopeTag);
    // The bottom-right corner is the tip: every test uses the position.
    scope->setAnchorPoint(Vec2(1.0f, 0.0f));
    scope->setPosition(Vec2(0.2f * W, 0.26f * H));
    m_tools.emplace_back(scope);
    m_homePositions.push_back(scope->getPosition());
}

void EndoscopeScene::createTargetMarker() {
    if (m_pTargetMarker)
        return;
    m_pTargetMarker = pictureSprite("tip.png");
    m_pStageLayer->addChild(m_pTargetMarker, kTargetZ);
    const float y = m_patientId == kOldManId ? 400.0f : 295.0f;
    m_pTargetMarker->setPosition(Vec2(423.0f * m_markerScale, y * m_markerScale));
    m_pTargetMarker->setScale(kTargetStartScale);
    m_pTargetMarker->runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::ScaleTo::create(kPulseTime, 0.9f), engine::ScaleTo::create(kPulseTime, 1.1f)})));
    m_pTargetMarker->setVisible(false);
}
