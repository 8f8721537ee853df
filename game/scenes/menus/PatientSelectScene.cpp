#include "game/scenes/menus/PatientSelectScene.hpp"

#include <algorithm>

#include "engine/core/actions/DelayTime.hpp"
#include "engine/core/actions/MoveTo.hpp"
#include "engine/core/actions/Sequence.hpp"
#include "engine/audio/AudioEngine.hpp"
#include "engine/base/Log.hpp"
#include "engine/nodes/Sprite.hpp"
#include "engine/nodes/TransitionCrossFade.hpp"
#include "engine/core/scene/Director.hpp"
#include "engine/core/scene/Scene.hpp"
#include "engine/ui/Menu.hpp"
#include "engine/render/TextureCache.hpp"
#include "engine/ui/MenuItemImage.hpp"
#include "game/core/app/DesignBox.hpp"
#include "game/core/app/GameSharedService.hpp"
#include "game/core/bridge/PromotionServices.hpp"
#include "game/scenes/face/FaceScene.hpp"
#include "game/scenes/menus/TitleScene.hpp"
#include "game/toolkit/BackgroundLayer.hpp"
#include "game/toolkit/ScreenLayout.hpp"

#include <cstdio>

namespace {

// Grid artwork is drawn at twice the point size.
constexpr float sizeScale = 0.5f;
constexpr int kZGrid = 3;
constexpr int kZTitle = 5;
constexpr int kRows = 3;
constexpr int kColumns = 2;
constexpr float kHomeDelay = 0.9f;   // seconds before the home button moves
constexpr float kHomeSlide = 0.3f;   // seconds of its slide
constexpr float kPickFade = 0.3f;    // cross-fade into the face treatment, seconds
// The room's floor with its skirting and the stools, picture points from the bottom.
constexpr float kRoomFloorHeight = 64.0f;

std::string cardPicture(const char* format, int patientId) {
    char name[32];
    std::snprintf(name, sizeof name, format, patientId);
    return name;
}

} // namespace

engine::Scene* PatientSelectScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    PatientSelectScene* layer = create();
    if (!scene || !layer)
        return nullptr;
    // The garland and the wall's window and cross frame the title at the top:
    // a box of another shape than the picture's 2:3 would cut them if the
    // room were centred and scaled to fill, so the room is whole across with
    // its top on the window's top. In a wider box what it lacks at the bottom
    // is more wall; in a taller one the floor stays on the window's bottom
    // and more wall comes between.
    if (BackgroundLayer* room = BackgroundLayer::layerWithFile("bj.png")) {
        const engine::Size win = engine::Director::getInstance()->getWinSize();
        if (win.width * DesignBox::kHeight > win.height * DesignBox::kWidth)
            room->hangFromTop();
        else
            room->hangWallOverFloor(kRoomFloorHeight);
        scene->addChild(room, 0);
    }
    scene->addChild(layer, 0);
    layer->m_pendingLayers.addTo(scene);
    return scene;
}

PatientSelectScene* PatientSelectScene::create() {
    PatientSelectScene* layer = new PatientSelectScene();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool PatientSelectScene::init() {
    if (!SceneBase::init())
        return false;
    m_topLayer = engine::Layer::create();
    m_pendingLayers.hold(m_topLayer, 0);
    ScreenLayout::scaleLayerToMiddleBottom(this, DesignBox::size());
    ScreenLayout::scaleLayerToMiddleTop(m_topLayer, DesignBox::size());
    // The title under the garland at the window's top, the cards in the middle
    // of the room below it.
    if (engine::Sprite* title = engine::Sprite::create("zi1.png")) {
        title->setPosition(engine::Vec2(0.5f * DesignBox::kWidth, DesignBox::kHeight));
        title->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
        m_topLayer->addChild(title, kZTitle);
    }
    initPatientMenu();
    initButton();
    return true;
}

void PatientSelectScene::initPatientMenu() {
    m_cardMenu = engine::Menu::create();
    m_cardMenu->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    // A window taller than the design leaves room above the cards: half of it goes below them.
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const float fit = ScreenLayout::calculateFitScaleTimes(DesignBox::size());
    const float spare = std::max(0.0f, win.height - fit * DesignBox::kHeight);
    m_cardMenu->setPosition(engine::Vec2(0.0f, 0.5f * spare / fit));
    addChild(m_cardMenu, kZGrid);
    const float left = (DesignBox::kWidth - 2 * kCardWidth - kColumnGap) / 2;
    const float top = 25 * sizeScale + kRows * kRowStep;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const int patientId = kColumns * row + 1 + column;
            const std::string normal = cardPicture("%d.png", patientId);
            engine::MenuItemImage* card =
                engine::MenuItemImage::create(normal, cardPicture("%d_1.png", patientId), normal, this,
                                              &PatientSelectScene::chooseCard);
            if (!card)
                continue;
            card->setTag(patientId);
            // The face scene's pictures start decoding while the finger is still down.
            card->setPressedCallback([](engine::MenuItem* item) {
                engine::TextureCache::instance().preload(FaceScene::picturesFor(item->getTag()));
            });
            card->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
            card->setPosition(engine::Vec2(left + column * (kCardWidth + kColumnGap), top - row * kRowStep));
            m_cardMenu->addItem(card);
        }
    }
}

void PatientSelectScene::initButton() {
    m_homeItem =
        engine::MenuItemImage::create("menu_1.png", "menu_2.png", this, &PatientSelectScene::clickHome);
    if (!m_homeItem)
        return;
    const engine::Size item = m_homeItem->getContentSize();
    m_homeItem->setPosition(engine::Vec2(-item.width, DesignBox::kHeight - 0.5f * item.height));
    engine::Menu* menu = engine::Menu::create({m_homeItem});
    menu->setPosition(engine::Vec2(0.0f, 0.0f));
    m_topLayer->addChild(menu);
}

std::vector<std::string> PatientSelectScene::picturesShown() {
    std::vector<std::string> pictures = {"bj.png", "zi1.png", "menu_1.png", "menu_2.png"};
    for (int patientId = 1; patientId <= 6; ++patientId) {
        pictures.push_back(cardPicture("%d.png", patientId));
        pictures.push_back(cardPicture("%d_1.png", patientId));
    }
    return pictures;
}

void PatientSelectScene::onEnter() {
    SceneBase::onEnter();
    // Whichever card is pressed, most of the face scene is the same: start on it now.
    engine::TextureCache::instance().preload(FaceScene::picturesForEveryPatient());
    scheduleOnce(&PatientSelectScene::loadChartBoost, kPromotionDelay);
    if (!m_homeItem)
        return;
    const engine::Size item = m_homeItem->getContentSize();
    const engine::Vec2 home(0.5f * item.width, DesignBox::kHeight - 0.5f * item.height);
    m_homeItem->runAction(engine::Sequence::create({
        engine::DelayTime::create(kHomeDelay),
        engine::MoveTo::create(kHomeSlide, home),
    }));
}

void PatientSelectScene::onExitTransitionDidStart() {
    // The scene keeps running under the outgoing cross-fade, but the child has left it.
    unschedule(&PatientSelectScene::loadChartBoost);
    SceneBase::onExitTransitionDidStart();
}

void PatientSelectScene::loadChartBoost(float) { PromotionServices::loadChartBoost(); }

void PatientSelectScene::chooseCard(engine::Ref* sender) {
    engine::AudioEngine::instance().playEffect("sub_button.wav");
    const engine::Node* card = dynamic_cast<engine::Node*>(sender);
    if (!card)
        return;
    GameSharedService::getGameInstance()->choosePatient(card->getTag());
    engine::Scene* face = FaceScene::scene();
    if (!face) {
        engine::log("SELECT", "the face treatment could not be built for patient %d", card->getTag());
        return;
    }
    engine::Director::getInstance()->replaceScene(engine::TransitionCrossFade::create(kPickFade, face));
}

void PatientSelectScene::clickHome(engine::Ref*) {
    engine::AudioEngine::instance().playEffect("sub_button.wav");
    if (engine::Scene* title = TitleScene::scene())
        engine::Director::getInstance()->replaceScene(title);
}
