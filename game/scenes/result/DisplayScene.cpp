#include "game/scenes/result/DisplayScene.hpp"

#include "engine/actions/CallFuncN.hpp"
#include "engine/actions/DelayTime.hpp"
#include "engine/actions/FadeIn.hpp"
#include "engine/actions/FadeOut.hpp"
#include "engine/actions/RepeatForever.hpp"
#include "engine/actions/RotateBy.hpp"
#include "engine/actions/ScaleTo.hpp"
#include "engine/actions/Sequence.hpp"
#include "engine/actions/Spawn.hpp"
#include "engine/audio/AudioEngine.hpp"
#include "engine/nodes/Sprite.hpp"
#include "engine/nodes/TransitionFade.hpp"
#include "engine/scene/Director.hpp"
#include "engine/scene/Layer.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/ControlButton.hpp"
#include "engine/ui/Menu.hpp"
#include "engine/ui/MenuItemImage.hpp"
#include "game/core/app/GameSharedService.hpp"
#include "game/core/bridge/WBSharers.hpp"
#include "game/core/bridge/WBSpread.hpp"
#include "game/doodle/scene/DrawScene.hpp"
#include "game/scenes/menus/PromotionButton.hpp"
#include "game/scenes/menus/StartScene.hpp"
#include "game/toolkit/KVBgLayer.hpp"
#include "game/toolkit/KVUtilities.hpp"
#include "engine/render/TextureCache.hpp"

#include <cstdlib>

namespace {

constexpr const char* kButtonSound = "main_button.wav";
// Z-orders in the engine scene.
constexpr int kZStars = 2;
constexpr int kZButtons = 3;
// Z-orders in the picture layer and the picture node.
constexpr int kZPictureNode = 1;
constexpr int kZPictureNodeBack = 0;
constexpr int kZPatient = 5;
constexpr int kZPromotion = 1;
// The bottom buttons stand a little proud of the bottom edge.
constexpr float kBottomButtonLift = 0.52f;
// Doodle and promotion buttons share this height of the design box.
constexpr float kUpperButtonHeight = 0.8f;
const engine::Color3B kHaloTint(241, 158, 194);
constexpr float kHaloTurnSeconds = 4.0f;
constexpr float kStarPause = 0.1f;

// Uniform in [0, 1) from the never-seeded 48-bit generator, so every launch twinkles alike.
float random01() { return static_cast<float>(static_cast<double>(lrand48()) / 2147483648.0); }

} // namespace

engine::Scene* DisplayScene::scene() { return scene(GameSharedService::getGameInstance()->m_pPatientNode.get()); }

engine::Scene* DisplayScene::scene(engine::Node* patientNode) {
    engine::Scene* scene = engine::Scene::create();
    DisplayScene* layer = create();
    if (!scene || !layer)
        return nullptr;
    layer->addToEngineScene(scene, patientNode);
    return scene;
}

void DisplayScene::addToEngineScene(engine::Scene* scene, engine::Node* patientNode) {
    scene->addChild(this, 0);
    if (m_pBackgroundLayer)
        scene->addChild(m_pBackgroundLayer, 0);
    scene->addChild(m_pPictureLayer, 0);
    m_pPictureLayer->addChild(m_pPictureNode, kZPictureNode);
    if (patientNode) {
        engine::RefPtr<engine::Node> keep(patientNode);
        if (patientNode->getParent())
            patientNode->removeFromParentAndCleanup(true);
        m_pPictureNode->addChild(patientNode, kZPatient);
        patientNode->setPosition(engine::Vec2(0.0f, 0.0f));
    }
    scene->addChild(m_pBottomLayer, kZButtons);
    scene->addChild(m_pLeftTopLayer, kZButtons);
    scene->addChild(m_pStarLayer, kZStars);
    // The engine scene owns them from now on.
    m_pBackgroundHolder.reset();
    m_pPictureHolder.reset();
    m_pBottomHolder.reset();
    m_pLeftTopHolder.reset();
    m_pStarHolder.reset();
}

DisplayScene* DisplayScene::create() {
    DisplayScene* layer = new DisplayScene();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

std::vector<std::string> DisplayScene::picturesShown() {
    std::vector<std::string> pictures = {"ui_button_yj.png", "ui_button_yja.png", "ui_button_xc.png",
                                         "ui_button_xca.png", "ui_rep.png", "ui_rep_1.png", "ui_draw_button1.png",
                                         "ui_draw_button2.png", "ui_draw_button_bg.png", "ui_gy.png"};
    return pictures;
}

bool DisplayScene::init() {
    if (!KVBaseScene::init())
        return false;
    WBSpread::loadChartBoost();
    m_designSize = engine::Size(kDesignWidth, kDesignHeight);
    createLayers();
    addBottomMenu();
    addDrawButton();
    showStarAnimation();
    addPromotionButton();
    // Replay leads to the title.
    engine::TextureCache::instance().preload(StartScene::picturesShown());
    return true;
}

void DisplayScene::createLayers() {
    m_pBackgroundHolder = m_pBackgroundLayer = KVBgLayer::layerWithFile("changj1.png");
    m_pPictureHolder = m_pPictureLayer = engine::Layer::create();
    m_pPictureNode = engine::Node::create();
    m_pStarHolder = m_pStarLayer = engine::Layer::create();
    m_pLeftTopHolder = m_pLeftTopLayer = engine::Layer::create();
    m_pBottomHolder = m_pBottomLayer = engine::Layer::create();
    KVUtilities::scaleLayerToRightbottom(this, m_designSize);
    KVUtilities::scaleLayerToLeftTop(m_pPictureLayer, m_designSize);
    KVUtilities::scaleLayerToLeftTop(m_pStarLayer, m_designSize);
    KVUtilities::scaleLayerToLeftTop(m_pLeftTopLayer, m_designSize);
    KVUtilities::scaleLayerToRightbottom(m_pBottomLayer, m_designSize);
    // The part of the screen that is captured and doodled on: the whole design box.
    m_pPictureNode->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    m_pPictureNode->setContentSize(m_designSize);
    m_pPictureNode->setPosition(engine::Vec2(0.5f * kDesignWidth, 0.5f * kDesignHeight));
}

void DisplayScene::addBottomMenu() {
    const float w = m_designSize.width;
    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(engine::Vec2(0.0f, 0.0f));
    m_pBottomLayer->addChild(menu);
    // E-mail touches the bottom-right corner, the album sits one e-mail width to its left.
    engine::MenuItemImage* email = engine::MenuItemImage::create(
        "ui_button_yj.png", "ui_button_yja.png", this, menu_selector(DisplayScene::emailClickCallBack));
    float emailX = w;
    float emailWidth = 0.0f;
    if (email) {
        const engine::Size size = email->getContentSize();
        emailWidth = size.width;
        emailX = w - 0.5f * size.width;
        email->setPosition(engine::Vec2(emailX, kBottomButtonLift * size.height));
        menu->addItem(email);
    }
    if (engine::MenuItemImage* album = engine::MenuItemImage::create(
            "ui_button_xc.png", "ui_button_xca.png", this, menu_selector(DisplayScene::screenshotsClickCallBack))) {
        album->setPosition(engine::Vec2(emailX - emailWidth, kBottomButtonLift * album->getContentSize().height));
        menu->addItem(album);
    }
    if (engine::MenuItemImage* replay = engine::MenuItemImage::create(
            "ui_rep.png", "ui_rep_1.png", this, menu_selector(DisplayScene::replayClickCallBack))) {
        const engine::Size size = replay->getContentSize();
        replay->setPosition(engine::Vec2(0.5f * size.width, kBottomButtonLift * size.height));
        menu->addItem(replay);
    }
}

void DisplayScene::addDrawButton() {
    engine::MenuItemImage* item = engine::MenuItemImage::create(
        "ui_draw_button1.png", "ui_draw_button2.png", this, menu_selector(DisplayScene::clickDrawButton));
    const float itemWidth = item ? item->getContentSize().width : 0.0f;
    const engine::Vec2 place(0.5f * itemWidth, kUpperButtonHeight * m_designSize.height);
    if (engine::Sprite* halo = engine::Sprite::create("ui_draw_button_bg.png")) {
        halo->setPosition(place);
        halo->setColor(kHaloTint);
        halo->runAction(engine::RepeatForever::create(engine::RotateBy::create(kHaloTurnSeconds, 360.0f)));
        m_pLeftTopLayer->addChild(halo);
        m_pDrawHalo = halo;
    }
    if (!item)
        return;
    // Added after the halo, so it is drawn above it.
    engine::Menu* menu = engine::Menu::create({item});
    menu->setPosition(place);
    m_pLeftTopLayer->addChild(menu);
}

void DisplayScene::addPromotionButton() {
    engine::ControlButton* button = createPromotionButton([this] { openVeltoClick(); });
    if (!button)
        return;
    const engine::Size picture = button->getContentSize();
    // At the doodle button's height, touching the right edge of the box.
    button->setPosition(
        engine::Vec2(m_designSize.width - 0.5f * picture.width, kUpperButtonHeight * m_designSize.height));
    m_pLeftTopLayer->addChild(button, kZPromotion);
    m_pPromotionButton = button;
}

// --- stars ---------------------------------------------------------------

void DisplayScene::showStarAnimation() {
    for (int i = 0; i < kStarCount; ++i) {
        engine::Sprite* star = engine::Sprite::create("ui_gy.png");
        if (!star)
            return;
        m_pStarLayer->addChild(star);
        startStar(star);
    }
}

void DisplayScene::startStar(engine::Sprite* star) {
    // The draws happen in this order: place x, place y, grow, fade in, shrink, fade out.
    const float x = m_designSize.width * random01();
    const float y = m_designSize.height * random01();
    star->setPosition(engine::Vec2(x, y));
    star->setOpacity(0);
    star->setScale(0.0f);
    const float grow = random01();
    const float fadeIn = random01();
    const float shrink = random01();
    const float fadeOut = random01();
    star->runAction(engine::Sequence::create({
        engine::Spawn::create({engine::ScaleTo::create(grow, 1.0f), engine::FadeIn::create(fadeIn)}),
        engine::DelayTime::create(kStarPause),
        engine::Spawn::create({engine::ScaleTo::create(shrink, 0.0f), engine::FadeOut::create(fadeOut)}),
        engine::CallFuncN::create(this, callfuncN_selector(DisplayScene::removeStarCallFunc)),
    }));
}

void DisplayScene::removeStarCallFunc(engine::Node* star) {
    if (!star)
        return;
    star->removeFromParentAndCleanup(true);
    engine::Sprite* next = engine::Sprite::create("ui_gy.png");
    if (!next)
        return;
    m_pStarLayer->addChild(next);
    startStar(next);
}

// --- buttons -------------------------------------------------------------

void DisplayScene::captureInto(const std::string& fileName, std::function<void(const std::string&)> handOver) {
    // Background first, the picture (figure and drawing) over it; no buttons,
    // no stars. The hand-over waits for the complete file and must not need
    // this scene: the child may have left it by then.
    KVUtilities::captureScreenThen(fileName, {m_pBackgroundLayer, m_pPictureLayer},
                                   [handOver](const std::string& path, bool) { handOver(path); });
}

void DisplayScene::emailClickCallBack(engine::Ref*) {
    engine::AudioEngine::instance().playEffect(kButtonSound);
    captureInto(kMailFile, [](const std::string&) { KVUtilities::mail(nullptr); });
}

// The album gets the file named when the button was pressed, even if a
// report of an earlier save has advanced the counter since.
void DisplayScene::screenshotsClickCallBack(engine::Ref*) {
    engine::AudioEngine::instance().playEffect(kButtonSound);
    captureInto(getPicturePath(), [](const std::string& path) { WBSharers::saveToAlbumWithFile(path); });
}

std::string DisplayScene::getPicturePath() const { return KVUtilities::albumFileName(); }

void DisplayScene::replayClickCallBack(engine::Ref*) {
    engine::AudioEngine::instance().playEffect(kButtonSound);
    GameSharedService::getGameInstance()->clearInsideView();
    if (engine::Scene* title = StartScene::scene())
        engine::Director::getInstance()->replaceScene(engine::TransitionFade::create(0.2f, title));
}

void DisplayScene::clickDrawButton(engine::Ref*) {
    engine::AudioEngine::instance().playEffect(kButtonSound);
    if (engine::Scene* doodle = PlumoDraw::DrawScene::scene(this))
        engine::Director::getInstance()->pushScene(doodle);
}

void DisplayScene::openVeltoClick(engine::Ref*) { WBSpread::openVeltoUrl(); }

// --- the doodle scene's delegate ----------------------------------------

engine::Node* DisplayScene::backgroundNode(PlumoDraw::DrawScene*) {
    if (!m_pPictureNode)
        return nullptr;
    if (m_pBackgroundLayer && m_pBackgroundLayer->getParent() != m_pPictureNode.get()) {
        engine::RefPtr<engine::Node> keep(m_pBackgroundLayer);
        if (m_pBackgroundLayer->getParent())
            m_pBackgroundLayer->removeFromParentAndCleanup(false);
        m_pPictureNode->addChild(m_pBackgroundLayer, kZBackgroundInPicture);
    }
    return m_pPictureNode.get();
}

void DisplayScene::onEnter() {
    KVBaseScene::onEnter();
    // A doodle scene that was left without handing the picture back has taken
    // it out of this scene; it comes back here, without a new drawing.
    if (m_pPictureNode && !m_pPictureNode->getParent())
        didDoodleFinish(m_pPictureNode.get(), nullptr);
}

engine::Node* DisplayScene::coverDoodleNode(PlumoDraw::DrawScene*) { return m_pDrawing.get(); }

void DisplayScene::didDoodleFinish(engine::Node* backgroundNode, engine::Node* coverNode) {
    if (!backgroundNode)
        return;
    engine::RefPtr<engine::Node> keep(backgroundNode);
    m_pPictureNode = backgroundNode;
    engine::Node* engineScene = getParent();
    if (m_pBackgroundLayer && m_pBackgroundLayer->getParent() == backgroundNode && engineScene) {
        engine::RefPtr<engine::Node> keepBackground(m_pBackgroundLayer);
        m_pBackgroundLayer->removeFromParentAndCleanup(false);
        engineScene->addChild(m_pBackgroundLayer, kZBackgroundInPicture);
    }
    if (backgroundNode->getParent())
        backgroundNode->removeFromParentAndCleanup(true);
    m_pPictureLayer->addChild(backgroundNode, kZPictureNodeBack);
    backgroundNode->setPosition(engine::Vec2(0.5f * kDesignWidth, 0.5f * kDesignHeight));
    if (coverNode)
        takeDrawing(coverNode);
}

void DisplayScene::takeDrawing(engine::Node* coverNode) {
    engine::RefPtr<engine::Node> previous = m_pDrawing;
    m_pDrawing = coverNode;
    // The earlier drawing is painted into the new one, so only one lies over the patient.
    if (previous && previous != m_pDrawing && previous->getParent() == m_pPictureLayer)
        previous->removeFromParentAndCleanup(true);
    if (coverNode->getParent())
        coverNode->removeFromParentAndCleanup(true);
    m_pPictureLayer->addChild(coverNode, kZDrawing);
    coverNode->setPosition(m_pPictureNode->getPosition());
}
