#include "game/scenes/result/ResultScene.hpp"

#include "engine/base/WeakPtr.hpp"
#include "engine/core/actions/CallFuncN.hpp"
#include "engine/core/actions/DelayTime.hpp"
#include "engine/core/actions/FadeIn.hpp"
#include "engine/core/actions/FadeOut.hpp"
#include "engine/core/actions/RepeatForever.hpp"
#include "engine/core/actions/RotateBy.hpp"
#include "engine/core/actions/ScaleTo.hpp"
#include "engine/core/actions/Sequence.hpp"
#include "engine/core/actions/Spawn.hpp"
#include "engine/audio/AudioEngine.hpp"
#include "engine/nodes/Sprite.hpp"
#include "engine/nodes/TransitionFade.hpp"
#include "engine/core/scene/Director.hpp"
#include "engine/core/scene/Layer.hpp"
#include "engine/core/scene/Scene.hpp"
#include "engine/ui/ControlButton.hpp"
#include "engine/ui/Menu.hpp"
#include "engine/ui/MenuItemImage.hpp"
#include "game/core/app/DesignBox.hpp"
#include "game/core/app/GameSharedService.hpp"
#include "engine/base/Log.hpp"
#include "game/core/bridge/PictureSharing.hpp"
#include "game/core/bridge/PromotionServices.hpp"
#include "game/core/dialogs/Celebration.hpp"
#include "game/doodle/scene/DoodleScene.hpp"
#include "game/scenes/menus/PromotionButton.hpp"
#include "game/scenes/face/PatientLook.hpp"
#include "game/scenes/menus/TitleScene.hpp"
#include "game/toolkit/BackgroundLayer.hpp"
#include "game/toolkit/ScreenLayout.hpp"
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

// The face scene's smile (brows and mouth) with laughing eyes, whatever the eyes showed.
dialogs::Celebration::HappyFace happyFace(int patient) {
    const face::PatientLook& look = face::patientLook(patient);
    auto part = [patient](const char* name) { return face::facePicture(patient, name); };
    return {{{part("eye_left_1"), part("eye_left_3")}, {part("eye_left_2"), part("eye_left_3")},
             {part("eye_right_1"), part("eye_right_3")}, {part("eye_right_2"), part("eye_right_3")},
             {part("brow_left_1"), look.smileBrowLeft ? look.smileBrowLeft : part("brow_left_2")},
             {part("brow_right_1"), look.smileBrowRight ? look.smileBrowRight : part("brow_right_2")},
             {part("mouth_1"), part("mouth_5")}},
            {part("eyeb_left"), part("eyeb_right")}};
}

// Uniform in [0, 1) from the never-seeded 48-bit generator, so every launch twinkles alike.
float random01() { return static_cast<float>(static_cast<double>(lrand48()) / 2147483648.0); }

} // namespace

engine::Scene* ResultScene::scene() { return scene(GameSharedService::getGameInstance()->m_patientNode.get()); }

engine::Scene* ResultScene::scene(engine::Node* patientNode) {
    engine::Scene* scene = engine::Scene::create();
    ResultScene* layer = create();
    if (!scene || !layer)
        return nullptr;
    layer->addToEngineScene(scene, patientNode);
    return scene;
}

void ResultScene::addToEngineScene(engine::Scene* scene, engine::Node* patientNode) {
    scene->addChild(this, 0);
    m_pendingLayers.addTo(scene);
    m_pictureLayer->addChild(m_pictureNode, kZPictureNode);
    if (patientNode) {
        engine::RefPtr<engine::Node> keep(patientNode);
        if (patientNode->getParent())
            patientNode->removeFromParentAndCleanup(true);
        m_pictureNode->addChild(patientNode, kZPatient);
        patientNode->setPosition(engine::Vec2(0.0f, 0.0f));
        // The picture layer carries the window fit, as the ear's stage did.
        patientNode->setScale(1.0f);
    }
}

ResultScene* ResultScene::create() {
    ResultScene* layer = new ResultScene();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

std::vector<std::string> ResultScene::picturesShown() {
    std::vector<std::string> pictures = {"ui_button_yj.png", "ui_button_yja.png", "ui_button_xc.png",
                                         "ui_button_xca.png", "ui_rep.png", "ui_rep_1.png", "ui_draw_button1.png",
                                         "ui_draw_button2.png", "ui_draw_button_bg.png", "ui_gy.png"};
    for (const std::string& picture : promotionButtonPictures())
        pictures.push_back(picture);
    // The arrival's cheer shows the patient's happy face.
    for (const auto& [resting, happy] : happyFace(GameSharedService::getGameInstance()->m_patientId).swaps)
        pictures.push_back(happy);
    return pictures;
}

bool ResultScene::init() {
    if (!SceneBase::init())
        return false;
    PromotionServices::loadChartBoost();
    createLayers();
    addBottomMenu();
    addDrawButton();
    showStarAnimation();
    addPromotionButton();
    // Replay leads to the title, the pencil to the doodle: both start warm.
    std::vector<std::string> next = TitleScene::picturesShown();
    for (const std::string& picture : doodle::DoodleScene::picturesShown())
        next.push_back(picture);
    engine::TextureCache::instance().preload(next);
    return true;
}

void ResultScene::createLayers() {
    m_backgroundLayer = BackgroundLayer::layerWithFile("changj1.png");
    m_pictureLayer = engine::Layer::create();
    m_pictureNode = engine::Node::create();
    m_starLayer = engine::Layer::create();
    m_leftTopLayer = engine::Layer::create();
    m_bottomLayer = engine::Layer::create();
    m_pendingLayers.hold(m_backgroundLayer, 0);
    m_pendingLayers.hold(m_pictureLayer, 0);
    m_pendingLayers.hold(m_bottomLayer, kZButtons);
    m_pendingLayers.hold(m_leftTopLayer, kZButtons);
    m_pendingLayers.hold(m_starLayer, kZStars);
    ScreenLayout::scaleLayerToRightbottom(this, DesignBox::size());
    // The figure stands where the face and ear scenes stood it (middle-bottom).
    ScreenLayout::scaleFigureLayerToMiddleBottom(m_pictureLayer, DesignBox::size());
    ScreenLayout::scaleLayerToLeftTop(m_starLayer, DesignBox::size());
    ScreenLayout::scaleLayerToLeftTop(m_leftTopLayer, DesignBox::size());
    ScreenLayout::scaleLayerToRightbottom(m_bottomLayer, DesignBox::size());
    // The part of the screen that is captured and doodled on: the whole design box.
    m_pictureNode->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    m_pictureNode->setContentSize(DesignBox::size());
    m_pictureNode->setPosition(engine::Vec2(0.5f * DesignBox::kWidth, 0.5f * DesignBox::kHeight));
}

void ResultScene::addBottomMenu() {
    const float w = DesignBox::kWidth;
    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(engine::Vec2(0.0f, 0.0f));
    m_bottomLayer->addChild(menu);
    // E-mail touches the bottom-right corner, the album sits one e-mail width to its left.
    engine::MenuItemImage* email = engine::MenuItemImage::create(
        "ui_button_yj.png", "ui_button_yja.png", this, &ResultScene::clickEmail);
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
            "ui_button_xc.png", "ui_button_xca.png", this, &ResultScene::clickAlbum)) {
        album->setPosition(engine::Vec2(emailX - emailWidth, kBottomButtonLift * album->getContentSize().height));
        menu->addItem(album);
    }
    if (engine::MenuItemImage* replay = engine::MenuItemImage::create(
            "ui_rep.png", "ui_rep_1.png", this, &ResultScene::clickReplay)) {
        const engine::Size size = replay->getContentSize();
        replay->setPosition(engine::Vec2(0.5f * size.width, kBottomButtonLift * size.height));
        menu->addItem(replay);
    }
}

void ResultScene::addDrawButton() {
    engine::MenuItemImage* item = engine::MenuItemImage::create(
        "ui_draw_button1.png", "ui_draw_button2.png", this, &ResultScene::clickDrawButton);
    const float itemWidth = item ? item->getContentSize().width : 0.0f;
    const engine::Vec2 place(0.5f * itemWidth, kUpperButtonHeight * DesignBox::kHeight);
    if (engine::Sprite* halo = engine::Sprite::create("ui_draw_button_bg.png")) {
        halo->setPosition(place);
        halo->setColor(kHaloTint);
        halo->runAction(engine::RepeatForever::create(engine::RotateBy::create(kHaloTurnSeconds, 360.0f)));
        m_leftTopLayer->addChild(halo);
        m_drawHalo = halo;
    }
    if (!item)
        return;
    // Added after the halo, so it is drawn above it.
    engine::Menu* menu = engine::Menu::create({item});
    menu->setPosition(place);
    m_leftTopLayer->addChild(menu);
}

void ResultScene::addPromotionButton() {
    engine::ControlButton* button = createPromotionButton([scene = engine::WeakPtr<ResultScene>(this)] {
        // The button lives in a sibling layer of this one: watch, do not assume, this layer's life.
        if (ResultScene* self = scene.get())
            self->clickPromotion();
    });
    if (!button)
        return;
    const engine::Size picture = button->getContentSize();
    // At the doodle button's height, touching the window's right edge on every
    // shape (its layer is pinned to the left and scaled by the fit), off the
    // patient's scalp.
    const float scale = m_leftTopLayer->getScaleX() > 0.0f ? m_leftTopLayer->getScaleX() : 1.0f;
    const float rightEdge =
        (engine::Director::getInstance()->getWinSize().width - m_leftTopLayer->getPositionX()) / scale;
    button->setPosition(engine::Vec2(rightEdge - 0.5f * picture.width, kUpperButtonHeight * DesignBox::kHeight));
    m_leftTopLayer->addChild(button, kZPromotion);
    m_promotionButton = button;
}

// --- stars ---------------------------------------------------------------

void ResultScene::showStarAnimation() {
    for (int i = 0; i < kStarCount; ++i) {
        engine::Sprite* star = engine::Sprite::create("ui_gy.png");
        if (!star)
            return;
        m_starLayer->addChild(star);
        startStar(star);
    }
}

void ResultScene::startStar(engine::Sprite* star) {
    // The draws happen in this order: place x, place y, grow, fade in, shrink, fade out.
    const float x = DesignBox::kWidth * random01();
    const float y = DesignBox::kHeight * random01();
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
        engine::CallFuncN::create(this, &ResultScene::removeStar),
    }));
}

void ResultScene::removeStar(engine::Node* star) {
    if (!star)
        return;
    star->removeFromParentAndCleanup(true);
    engine::Sprite* next = engine::Sprite::create("ui_gy.png");
    if (!next)
        return;
    m_starLayer->addChild(next);
    startStar(next);
}

// --- buttons -------------------------------------------------------------

void ResultScene::captureInto(const std::string& fileName, std::function<void(const std::string&, bool)> handOver) {
    // Background first, the picture (figure and drawing) over it; no buttons,
    // no stars. The hand-over waits for the complete file and must not need
    // this scene: the child may have left it by then.
    // A picture that was not written is never handed over: the platform
    // would get an older file, or none.
    ScreenLayout::captureScreenThen(fileName, {m_backgroundLayer, m_pictureLayer},
                                   [handOver](const std::string& path, bool written) { handOver(path, written); });
}

void ResultScene::clickEmail(engine::Ref*) {
    engine::AudioEngine::instance().playEffect(kButtonSound);
    captureInto(kMailFile, [](const std::string& path, bool written) {
        if (written)
            ScreenLayout::mail(nullptr);
        else
            engine::log("CAPTURE", "the picture for the e-mail was not written; '%s' is not sent", path.c_str());
    });
}

// The album gets the file named when the button was pressed, even if a
// report of an earlier save has advanced the counter since.
void ResultScene::clickAlbum(engine::Ref*) {
    engine::AudioEngine::instance().playEffect(kButtonSound);
    // A picture not written is a failed save, as if the platform had reported one.
    captureInto(getPicturePath(), [](const std::string& path, bool written) {
        if (written)
            PictureSharing::saveToAlbumWithFile(path);
        else
            PictureSharing::pictureDidSave(0);
    });
}

std::string ResultScene::getPicturePath() const { return ScreenLayout::albumFileName(); }

void ResultScene::clickReplay(engine::Ref*) {
    engine::AudioEngine::instance().playEffect(kButtonSound);
    GameSharedService::getGameInstance()->clearInsideView();
    if (engine::Scene* title = TitleScene::scene())
        engine::Director::getInstance()->replaceScene(engine::TransitionFade::create(0.2f, title));
}

void ResultScene::clickDrawButton(engine::Ref*) {
    engine::AudioEngine::instance().playEffect(kButtonSound);
    if (engine::Scene* doodle = doodle::DoodleScene::scene(this))
        engine::Director::getInstance()->pushScene(doodle);
}

void ResultScene::clickPromotion(engine::Ref*) { PromotionServices::openVeltoUrl(); }

// --- the doodle scene's delegate ----------------------------------------

engine::Node* ResultScene::backgroundNode(doodle::DoodleScene* doodleLayer) {
    if (!m_pictureNode)
        return nullptr;
    if (m_backgroundLayer && m_backgroundLayer->getParent() != m_pictureNode.get()) {
        // The room keeps its place on the screen: inside the picture node it
        // undoes the node's own placement (the picture layer's fit and offset).
        const engine::Vec2 roomOrigin = m_backgroundLayer->convertToWorldSpace(engine::Vec2(0.0f, 0.0f));
        const float pictureScale = m_pictureLayer->getScale();
        engine::RefPtr<engine::Node> keep(m_backgroundLayer);
        if (m_backgroundLayer->getParent())
            m_backgroundLayer->removeFromParentAndCleanup(false);
        m_pictureNode->addChild(m_backgroundLayer, kZBackgroundInPicture);
        m_backgroundLayer->setScale(pictureScale > 0.0f ? 1.0f / pictureScale : 1.0f);
        // Scaling turns the layer about its anchor: move it by what is left over.
        m_backgroundLayer->setPosition(m_pictureNode->convertToNodeSpace(roomOrigin));
        const engine::Vec2 shown = m_backgroundLayer->convertToWorldSpace(engine::Vec2(0.0f, 0.0f));
        m_backgroundLayer->setPosition(m_backgroundLayer->getPosition() +
                                        m_pictureNode->convertToNodeSpace(roomOrigin) -
                                        m_pictureNode->convertToNodeSpace(shown));
    }
    if (doodleLayer)
        keepPictureOnScreenIn(doodleLayer->picturePlace());
    return m_pictureNode.get();
}

void ResultScene::keepPictureOnScreenIn(const engine::Vec2& doodlePlace) {
    // The doodle scene puts the node's anchor at doodlePlace at the node's own
    // scale; anchored at the point that shows there now and scaled like the
    // picture layer, figure and room stay exactly where they are on the screen.
    const engine::Vec2 shownThere = m_pictureNode->convertToNodeSpace(doodlePlace);
    m_pictureNode->setAnchorPoint(
        engine::Vec2(shownThere.x / DesignBox::kWidth, shownThere.y / DesignBox::kHeight));
    m_pictureNode->setScale(m_pictureLayer->getScale());
}

void ResultScene::onEnter() {
    SceneBase::onEnter();
    // The treatment is over: cheer once on arriving, not on coming back from a doodle.
    if (!m_celebrated) {
        m_celebrated = true;
        const int patient = GameSharedService::getGameInstance()->m_patientId;
        dialogs::Celebration::start(m_pictureNode.get(), happyFace(patient));
    }
    // A doodle scene that was left without handing the picture back has taken
    // it out of this scene; it comes back here, without a new drawing.
    if (m_pictureNode && !m_pictureNode->getParent())
        didDoodleFinish(m_pictureNode.get(), nullptr);
}

engine::Node* ResultScene::coverDoodleNode(doodle::DoodleScene*) {
    // The doodle canvas paints it at its own scale: screen points, as it was made.
    if (m_drawing)
        m_drawing->setScale(1.0f);
    return m_drawing.get();
}

void ResultScene::didDoodleFinish(engine::Node* backgroundNode, engine::Node* coverNode) {
    if (!backgroundNode)
        return;
    engine::RefPtr<engine::Node> keep(backgroundNode);
    m_pictureNode = backgroundNode;
    engine::Node* engineScene = getParent();
    if (m_backgroundLayer && m_backgroundLayer->getParent() == backgroundNode && engineScene) {
        engine::RefPtr<engine::Node> keepBackground(m_backgroundLayer);
        m_backgroundLayer->removeFromParentAndCleanup(false);
        engineScene->addChild(m_backgroundLayer, kZBackgroundInPicture);
        m_backgroundLayer->setPosition(engine::Vec2(0.0f, 0.0f));
        m_backgroundLayer->setScale(1.0f);
    }
    if (backgroundNode->getParent())
        backgroundNode->removeFromParentAndCleanup(true);
    // Where the doodle scene centred the drawing, in this layer's points; the
    // drawing is in screen points, so it is shown at the inverse of the layer's fit.
    const engine::Vec2 drawingCentre = m_pictureLayer->convertToNodeSpace(backgroundNode->getPosition());
    m_pictureLayer->addChild(backgroundNode, kZPictureNodeBack);
    backgroundNode->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    backgroundNode->setScale(1.0f);
    backgroundNode->setPosition(engine::Vec2(0.5f * DesignBox::kWidth, 0.5f * DesignBox::kHeight));
    if (coverNode)
        takeDrawing(coverNode, drawingCentre);
}

void ResultScene::takeDrawing(engine::Node* coverNode, const engine::Vec2& centre) {
    engine::RefPtr<engine::Node> previous = m_drawing;
    m_drawing = coverNode;
    // The earlier drawing is painted into the new one, so only one lies over the patient.
    if (previous && previous != m_drawing && previous->getParent() == m_pictureLayer)
        previous->removeFromParentAndCleanup(true);
    if (coverNode->getParent())
        coverNode->removeFromParentAndCleanup(true);
    m_pictureLayer->addChild(coverNode, kZDrawing);
    coverNode->setPosition(centre);
    const float layerScale = m_pictureLayer->getScale();
    coverNode->setScale(layerScale > 0.0f ? 1.0f / layerScale : 1.0f);
}
