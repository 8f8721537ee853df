// Building the ear examination scene: layers, top strip, next arrow, table, help picture; on entry the figure, the endoscope and the target.

#include "game/scenes/ear/EarScene.hpp"

#include "engine/core/actions/Actions.hpp"
#include "engine/base/Log.hpp"
#include "engine/nodes/Sprite.hpp"
#include "engine/render/TextureCache.hpp"
#include "engine/core/scene/Scene.hpp"
#include "engine/ui/Menu.hpp"
#include "engine/ui/MenuItemImage.hpp"
#include "game/core/app/DesignBox.hpp"
#include "game/core/app/GameSharedService.hpp"
#include "game/scenes/face/PatientLook.hpp"
#include "engine/core/scene/Director.hpp"
#include "game/toolkit/BackgroundLayer.hpp"
#include "game/toolkit/WallToWallSprite.hpp"
#include "game/toolkit/ScreenLayout.hpp"
#include "game/toolkit/TouchableSprite.hpp"
#include "game/scenes/inside/InsideScene.hpp"
#include "game/scenes/result/ResultScene.hpp"

using engine::Vec2;

namespace {

constexpr float W = DesignBox::kWidth;
constexpr float H = DesignBox::kHeight;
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

engine::Scene* EarScene::scene() {
    engine::TextureCache::instance().removeUnusedTextures();
    engine::Scene* scene = engine::Scene::create();
    EarScene* layer = create();
    if (!scene || !layer)
        return nullptr;
    scene->addChild(layer, 0);
    // The background comes after the layer, so it is drawn over the layer's own (empty) content.
    layer->m_pendingLayers.addTo(scene);
    return scene;
}

EarScene* EarScene::create() {
    EarScene* layer = new EarScene();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

EarScene::~EarScene() {
    unscheduleAllSelectors();
    stopAllActions();
    // The figure stays with GameSharedService for the next scene that shows it.
    m_tools.clear();
}

TouchableSprite* EarScene::endoscope() const { return m_tools.empty() ? nullptr : m_tools.front().get(); }

std::vector<std::string> EarScene::picturesShown() {
    return {"changj1.png", "help_12.png", "xianweijin.png", "tip.png", "jiantou1.png", "jiantou2.png", "ui_ad.png"};
}

bool EarScene::init() {
    if (!SceneBase::init())
        return false;
    setTouchEnabled(true);
    m_patientId = GameSharedService::getGameInstance()->m_patientId;
    m_tools.clear();
    m_homePositions.clear();
    createLayers();
    createTopStrip();
    createNextArrow();
    createTable();
    createHelpPicture();
    // On from here: into the inside view, or next to the result.
    std::vector<std::string> next = InsideScene::picturesShown();
    for (const std::string& picture : ResultScene::picturesShown())
        next.push_back(picture);
    engine::TextureCache::instance().preload(next);
    return true;
}

void EarScene::createLayers() {
    m_stageLayer = engine::Layer::create();
    m_deskLayer = engine::Layer::create();
    m_topLayer = engine::Layer::create();
    m_pendingLayers.hold(BackgroundLayer::layerWithFile("changj1.png"), 0);
    m_pendingLayers.hold(m_stageLayer, kStageZ);
    m_pendingLayers.hold(m_deskLayer, kDeskZ);
    m_pendingLayers.hold(m_topLayer, kTopZ);
    // The figure stands where the face scene stood it (middle-bottom), on every screen shape.
    ScreenLayout::scaleFigureLayerToMiddleBottom(m_stageLayer, DesignBox::size());
    ScreenLayout::scaleLayerToLeftTop(m_topLayer, DesignBox::size());
    ScreenLayout::scaleLayerToLeftbottom(m_deskLayer, DesignBox::size());
}

void EarScene::createTopStrip() {
    // Never shown: its height is the layout's vertical unit.
    engine::Sprite* strip = pictureSprite("ui_ad.png");
    m_topLayer->addChild(strip, kTopStripZ);
    strip->setAnchorPoint(Vec2(0.0f, 1.0f));
    strip->setPosition(Vec2(0.0f, H));
    if (strip->getContentSize().width > 0.0f)
        strip->setScaleX(W / strip->getContentSize().width);
    strip->setVisible(false);
    m_topStripHeight = strip->getContentSize().height;
}

void EarScene::createNextArrow() {
    m_nextArrow = engine::MenuItemImage::create("jiantou2.png", "jiantou1.png", this,
                                                 &EarScene::arrowTapped);
    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(Vec2(0.0f, 0.0f));
    m_topLayer->addChild(menu);
    if (!m_nextArrow)
        return;
    m_nextArrow->setTag(kNextArrowTag);
    const engine::Size size = m_nextArrow->getContentSize();
    // At the window's right edge on every shape (the top layer is pinned to the left and scaled by the fit).
    const float scale = m_topLayer->getScaleX() > 0.0f ? m_topLayer->getScaleX() : 1.0f;
    const float rightEdge = (engine::Director::getInstance()->getWinSize().width - m_topLayer->getPositionX()) / scale;
    m_nextArrow->setPosition(Vec2(rightEdge - size.width * 0.5f, H - m_topStripHeight - 0.2f * size.height));
    menu->addItem(m_nextArrow);
}

// The table runs from wall to wall, under the patient on every shape.
void EarScene::createTable() {
    WallToWallSprite* table = WallToWallSprite::create("zhuozi.png");
    m_table = table ? table : pictureSprite("zhuozi.png");
    m_deskLayer->addChild(m_table);
    m_table->setAnchorPoint(Vec2(0.0f, 0.0f));
    m_table->setPosition(Vec2(0.0f, -0.3f * m_topStripHeight));
    if (m_table->getContentSize().width > 0.0f)
        m_table->setScaleX(W / m_table->getContentSize().width);
}

void EarScene::createHelpPicture() {
    m_helpPicture = pictureSprite("help_12.png");
    m_helpPicture->setScale(kHelpStartScale);
    m_helpPicture->setOpacity(0);
    m_topLayer->addChild(m_helpPicture);
    const engine::Size size = m_helpPicture->getContentSize();
    m_helpPicture->setPosition(Vec2(size.width * 0.5f, H - m_topStripHeight - size.height * 0.5f));
}

void EarScene::onEnter() {
    takeOverPatientFigure();
    createEndoscope();
    createTargetMarker();
    SceneBase::onEnter();
}

void EarScene::takeOverPatientFigure() {
    engine::Node* figure = GameSharedService::getGameInstance()->m_patientNode.get();
    if (!figure) {
        engine::log("EAR", "no patient figure to show");
        return;
    }
    if (figure->getParent() == m_stageLayer)
        return;
    // The shared state keeps its own reference while the figure changes parents;
    // clean-up stops whatever the previous scene still had running on it.
    engine::RefPtr<engine::Node> keep(figure);
    if (figure->getParent())
        figure->removeFromParentAndCleanup(true);
    m_stageLayer->addChild(figure);
    figure->setPosition(Vec2(0.0f, 0.0f));
    // The face scene fitted the figure into the window by its own scale; here
    // the stage layer carries that fit, so the figure keeps its size on screen.
    figure->setScale(1.0f);
}

void EarScene::createEndoscope() {
    if (!m_tools.empty())
        return;
    TouchableSprite* scope = TouchableSprite::spriteWithFileName("xianweijin.png");
    if (!scope) {
        engine::log("EAR", "no endoscope: 'xianweijin.png' could not be loaded");
        return;
    }
    scope->setDelegate(this);
    scope->setTouchEnabled(true);
    m_stageLayer->addChild(scope, kEndoscopeZ, kEndoscopeTag);
    // The bottom-right corner is the tip: every test uses the position.
    scope->setAnchorPoint(Vec2(1.0f, 0.0f));
    scope->setPosition(Vec2(0.2f * W, 0.26f * H));
    m_tools.emplace_back(scope);
    m_homePositions.push_back(scope->getPosition());
}

Vec2 EarScene::onHead(const char* headPicture, const Vec2& point) const {
    // The carried figure's head picture: the ear target is measured from its
    // bottom-left corner (the face scene stands it a little low).
    engine::Node* figure = GameSharedService::getGameInstance()->m_patientNode.get();
    if (!figure || figure->getParent() != m_stageLayer)
        return point;
    for (engine::Node* child : figure->getChildren()) {
        auto* head = dynamic_cast<engine::Sprite*>(child);
        if (!head || head->getPictureName() != headPicture)
            continue;
        const engine::Size size = head->getContentSize();
        const Vec2 inFigure =
            head->getPosition() + Vec2((point.x - head->getAnchorPoint().x * size.width) * head->getScaleX(),
                                       (point.y - head->getAnchorPoint().y * size.height) * head->getScaleY());
        return figure->getPosition() + Vec2(inFigure.x * figure->getScaleX(), inFigure.y * figure->getScaleY());
    }
    return point;
}

void EarScene::createTargetMarker() {
    if (m_targetMarker)
        return;
    m_targetMarker = pictureSprite("tip.png");
    m_stageLayer->addChild(m_targetMarker, kTargetZ);
    // On the patient's drawn ear (the one the scope can reach from the table's side).
    const face::PatientLook& look = face::patientLook(m_patientId);
    m_targetMarker->setPosition(onHead(look.headPicture, look.earTarget * m_markerScale));
    m_targetMarker->setScale(kTargetStartScale);
    m_targetMarker->runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::ScaleTo::create(kPulseTime, 0.9f), engine::ScaleTo::create(kPulseTime, 1.1f)})));
    m_targetMarker->setVisible(false);
}
