#include "game/scenes/menus/TitleScene.hpp"

#include "engine/base/WeakPtr.hpp"
#include "engine/core/actions/DelayTime.hpp"
#include "engine/core/actions/ScaleTo.hpp"
#include "engine/core/actions/Sequence.hpp"
#include "engine/audio/AudioEngine.hpp"
#include "engine/nodes/Scale9Sprite.hpp"
#include "engine/nodes/Sprite.hpp"
#include "engine/render/TextureCache.hpp"
#include "engine/core/scene/Director.hpp"
#include "engine/core/scene/Scene.hpp"
#include "engine/ui/ControlButton.hpp"
#include "engine/ui/Menu.hpp"
#include "engine/ui/MenuItemImage.hpp"
#include "game/core/app/AppDelegate.hpp"
#include "game/core/app/DesignBox.hpp"
#include "game/core/app/GameSharedService.hpp"
#include "game/core/bridge/PromotionServices.hpp"
#include "game/scenes/menus/PromotionButton.hpp"
#include "game/scenes/menus/PatientSelectScene.hpp"
#include "game/toolkit/BackgroundLayer.hpp"
#include "game/toolkit/ScreenLayout.hpp"

namespace {

// Z-orders inside the title layer.
constexpr int kZPromotion = 1;
constexpr int kZTitle = 2;
constexpr int kZPlay = 3;

void addIfMade(engine::Scene* scene, engine::Node* node) {
    if (node)
        scene->addChild(node, 0);
}

} // namespace

engine::Scene* TitleScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    TitleScene* layer = create();
    if (!scene || !layer)
        return nullptr;
    addIfMade(scene, BackgroundLayer::layerWithFile("pt1.png"));
    scene->addChild(layer, 0);
    layer->m_pendingLayers.addTo(scene);
    return scene;
}

TitleScene* TitleScene::create() {
    TitleScene* layer = new TitleScene();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

std::vector<std::string> TitleScene::picturesShown() {
    std::vector<std::string> pictures = {"pt1.png", "zi.png", "stare1.png", "stare2.png", "sound_1.png", "sound_2.png"};
    for (const std::string& picture : promotionButtonPictures())
        pictures.push_back(picture);
    return pictures;
}

bool TitleScene::init() {
    if (!SceneBase::init())
        return false;
    m_rightTopLayer = engine::Layer::create();
    m_middleTopLayer = engine::Layer::create();
    m_leftTopLayer = engine::Layer::create();
    // The title first, so the corner buttons are drawn over it where they meet.
    m_pendingLayers.hold(m_middleTopLayer, 0);
    m_pendingLayers.hold(m_rightTopLayer, 0);
    m_pendingLayers.hold(m_leftTopLayer, 0);
    ScreenLayout::scaleLayerToMiddleBottom(this, DesignBox::size());
    ScreenLayout::scaleLayerToRightTop(m_rightTopLayer, DesignBox::size());
    ScreenLayout::scaleLayerToMiddleTop(m_middleTopLayer, DesignBox::size());
    ScreenLayout::scaleLayerToLeftTop(m_leftTopLayer, DesignBox::size());
    addTitle();
    addPlayButton();
    addMusicButton();
    addPromotionButton();
    // The selection is the only way on: its pictures decode while the title shows.
    engine::TextureCache::instance().preload(PatientSelectScene::picturesShown());
    return true;
}

void TitleScene::addTitle() {
    engine::Sprite* title = engine::Sprite::create("zi.png");
    if (!title)
        return;
    // Hung from the top of the window on every shape, so no empty sky opens above it.
    title->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    title->setPosition(engine::Vec2(0.5f * DesignBox::kWidth, DesignBox::kHeight));
    m_middleTopLayer->addChild(title, kZTitle);
}

void TitleScene::addPlayButton() {
    engine::MenuItemImage* play =
        engine::MenuItemImage::create("stare1.png", "stare2.png", this, &TitleScene::clickPlay);
    engine::Menu* menu = engine::Menu::create({play});
    // In the room, where the design has it: above the floor line on every
    // shape (the background is scaled to fill the window, the layer to fit it).
    menu->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    const engine::Vec2 inRoom =
        ScreenLayout::windowPointOfBackground(engine::Vec2(0.5f * DesignBox::kWidth, 0.4f * DesignBox::kHeight));
    menu->setPosition(convertToNodeSpace(inRoom));
    addChild(menu, kZPlay);
}

void TitleScene::addMusicButton() {
    engine::MenuItemImage* music =
        engine::MenuItemImage::create("sound_1.png", "sound_2.png", this, &TitleScene::clickMusic);
    if (!music)
        return;
    m_musicItem = music;
    const engine::Size item = music->getContentSize();
    music->setPosition(
        engine::Vec2(DesignBox::kWidth - 0.5f * item.width, DesignBox::kHeight - 0.5f * item.height));
    if (!GameSharedService::getGameInstance()->m_musicOn)
        showMusicState(false);
    engine::Menu* menu = engine::Menu::create({music});
    menu->setPosition(engine::Vec2(0.0f, 0.0f));
    m_rightTopLayer->addChild(menu);
}

void TitleScene::addPromotionButton() {
    engine::ControlButton* button = createPromotionButton([scene = engine::WeakPtr<TitleScene>(this)] {
        // The button lives in a sibling layer of this one: watch, do not assume, this layer's life.
        if (TitleScene* self = scene.get())
            self->clickPromotion();
    });
    if (!button)
        return;
    // In the top-left corner, the music button's height: clear of the room's
    // bottles and bear on every shape.
    const engine::Size picture = button->getContentSize();
    button->setPosition(engine::Vec2(0.5f * picture.width, DesignBox::kHeight - 0.5f * picture.height));
    m_leftTopLayer->addChild(button, kZPromotion);
    m_promotionButton = button;
}

void TitleScene::showMusicState(bool musicOn) {
    if (engine::Sprite* picture = engine::Sprite::create(musicOn ? "sound_1.png" : "sound_3.png"))
        m_musicItem->setNormalImage(picture);
}

void TitleScene::clickPlay(engine::Ref*) {
    engine::AudioEngine::instance().playEffect("sub_button.wav");
    engine::Director::getInstance()->replaceSceneWith([] { return PatientSelectScene::scene(); });
}

void TitleScene::clickMusic(engine::Ref*) {
    GameSharedService* state = GameSharedService::getGameInstance();
    engine::AudioEngine& audio = engine::AudioEngine::instance();
    if (state->m_musicOn) {
        audio.stopBackgroundMusic(false);
        showMusicState(false);
        state->m_musicOn = false;
    } else {
        audio.playBackgroundMusic(AppDelegate::kMusic, true);
        showMusicState(true);
        state->m_musicOn = true;
    }
}

void TitleScene::clickPromotion(engine::Ref*) { PromotionServices::openVeltoUrl(); }
