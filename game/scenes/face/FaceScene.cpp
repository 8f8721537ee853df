// The face treatment scene: set-up, the drag protocol of the tools, paging and the hand-over (the callbacks
// that end each part's steps are in FaceSceneCallbacks.cpp).

#include "game/scenes/face/FaceScene.hpp"

#include "engine/core/actions/Actions.hpp"
#include "engine/audio/AudioEngine.hpp"
#include "engine/nodes/Sprite.hpp"
#include "engine/render/TextureCache.hpp"
#include "engine/core/scene/Director.hpp"
#include "engine/core/scene/Scene.hpp"
#include "game/core/app/DesignBox.hpp"
#include "game/core/app/GameSharedService.hpp"
#include "game/core/app/SceneChange.hpp"
#include "game/scenes/ear/EarScene.hpp"
#include "game/scenes/face/FaceNodes.hpp"
#include "game/scenes/face/PatientLook.hpp"
#include "game/toolkit/BackgroundLayer.hpp"
#include "game/toolkit/WallToWallSprite.hpp"
#include "game/toolkit/ScreenLayout.hpp"
#include "game/toolkit/TouchableSprite.hpp"

using engine::Vec2;

namespace {

constexpr float W = DesignBox::kWidth;
constexpr float H = DesignBox::kHeight;
constexpr float kHandOverFade = 0.3f;
// Background, figure, desk, top, pop-up: the z-orders that keep them in this drawing order.
constexpr int kBackgroundZ = 0, kFigureZ = 1, kDeskZ = 2, kTopZ = 4, kPopupZ = 5;

// Tools that make the patient smile when picked up; all the others hurt.
bool makesSmile(int index) {
    switch (index) {
    case face::kLamp:
    case face::kSwab:
    case face::kTonic:
    case face::kOintment:
    case face::kBandAid:
    case face::kTowel: return true;
    default: return false;
    }
}

} // namespace

FaceScene::FaceScene()
    : m_rig(*this, [this] { buildFace(); }),
      m_tray(*this, m_stage, [this](engine::Node* tool) { toolBackHome(tool); }), m_direct(workbench()), m_syringe(workbench()), m_swab(workbench()),
      m_tonic(workbench()), m_tweezers(workbench()) {}

std::vector<std::string> FaceScene::picturesForEveryPatient() {
    // Everything the build makes, shown or kept hidden until a tool needs it.
    return {
        // the stage
        "changj2.png", "zhuozi.png", "table.png", "ui_ad.png",
        "jiantou1.png", "jiantou2.png", "help_0.png", "jiantou.png",
        // the tray's tools and what they hold
        "hongwaideng.png", "hongwaideng1.png", "penshui.png", "maojin.png", "jiguan1.png", "jiguan2.png",
        "jiguan3.png", "chuangketie.png", "mianbang.png", "niezi2.png", "penhu1.png", "qudou1.png",
        "shengfaye1.png", "yaogao1.png", "zhenguan2.png",
        // the blemishes
        "dd_1.png", "dd_2.png", "jzb.png", "mao1.png", "mao2.png", "mao3.png", "nongpao.png", "nongpao1.png",
        "nongpao2.png", "queban.png", "sk_1.png", "sk_2.png", "water1.png", "water2.png", "xian_1.png",
        "xian_2.png", "zdx_1.png", "zdx_2.png", "zdx_3.png", "zdx_4.png", "zdx_5.png", "zdx_6.png", "zdx_7.png"};
}

std::vector<std::string> FaceScene::picturesFor(int patientId) {
    std::vector<std::string> pictures = picturesForEveryPatient();
    pictures.push_back(face::patientLook(patientId).headPicture);
    // The face at rest and its swellings.
    for (const char* part : {"brow_left_1", "brow_right_1", "eye_left_1", "eye_right_1", "eyeb_left", "eyeb_right",
                             "mouth_1", "bt_hz", "bt1_hz", "bt2_hz"})
        pictures.push_back(face::facePicture(patientId, part));
    return pictures;
}

engine::Scene* FaceScene::scene() {
    engine::TextureCache::instance().removeUnusedTextures();
    engine::Scene* scene = engine::Scene::create();
    FaceScene* layer = create();
    if (!scene || !layer)
        return nullptr;
    scene->addChild(layer, 0);
    layer->m_pendingLayers.addTo(scene);
    return scene;
}

FaceScene* FaceScene::create() {
    FaceScene* layer = new FaceScene();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

FaceScene::~FaceScene() {
    unscheduleAllSelectors();
    stopAllActions();
}

// --- set-up ----------------------------------------------------------------------

bool FaceScene::init() {
    if (!SceneBase::init())
        return false;
    setTouchEnabled(true);
    m_patientId = GameSharedService::getGameInstance()->m_patientId;
    m_rig.setPatient(m_patientId);
    m_blemishes.setPatient(m_patientId);
    m_swab.setPatient(m_patientId);
    createLayers();
    createTopStrip();
    m_tray.createArrows(m_topStripHeight, this, &FaceScene::arrowTapped);
    buildFace();
    placeHead();
    createAllDirtyThings();
    startBlinking();
    placeTables();
    initToolBar();
    // A tool picture the install lacks leaves the tray unusable.
    if (m_tray.tools().size() != std::size_t(kToolCount))
        return false;
    // Only the first page's tools show at first.
    m_tray.showTools(kSprayBottle, kTweezers, false);
    createHints();
    // The next arrow on the last tray page leads to the ear.
    engine::TextureCache::instance().preload(EarScene::picturesShown());
    return true;
}

void FaceScene::createLayers() {
    m_figureLayer = engine::Layer::create();
    m_stage.deskLayer = engine::Layer::create();
    m_stage.topLayer = engine::Layer::create();
    m_stage.popupLayer = engine::Layer::create();
    engine::Node* background = BackgroundLayer::layerWithFile("changj2.png");
    m_pendingLayers.hold(background ? background : engine::Layer::create(), kBackgroundZ);
    m_pendingLayers.hold(m_figureLayer, kFigureZ);
    m_pendingLayers.hold(m_stage.deskLayer, kDeskZ);
    m_pendingLayers.hold(m_stage.topLayer, kTopZ);
    m_pendingLayers.hold(m_stage.popupLayer, kPopupZ);
    ScreenLayout::scaleFigureLayerToMiddleBottom(m_figureLayer, DesignBox::size());
    ScreenLayout::scaleLayerToLeftbottom(m_stage.deskLayer, DesignBox::size());
    ScreenLayout::scaleLayerToLeftTop(m_stage.topLayer, DesignBox::size());
    ScreenLayout::scaleLayerToMiddleBottom(m_stage.popupLayer, DesignBox::size());
}

void FaceScene::createTopStrip() {
    // Never shown: its height is the vertical unit of the layout.
    engine::Sprite* strip = face::pictureSprite("ui_ad.png");
    strip->setAnchorPoint(Vec2(0.0f, 1.0f));
    strip->setPosition(Vec2(0.0f, H));
    if (strip->getContentSize().width > 0.0f)
        strip->setScaleX(W / strip->getContentSize().width);
    strip->setVisible(false);
    m_stage.topLayer->addChild(strip, 1);
    m_topStripHeight = strip->getContentSize().height;
}

void FaceScene::placeHead() {
    engine::Sprite* head = m_rig.head();
    head->setPosition(Vec2((W - head->getContentSize().width) * 0.5f, -0.6f * m_topStripHeight));
}

void FaceScene::createAllDirtyThings() { m_blemishes.createAllDirtyThings(m_rig.head(), m_topStripHeight); }

void FaceScene::placeTables() {
    // Both tables run from wall to wall, on every shape and in every scene the figure visits.
    auto table = [](engine::Node* layer, float y, int z) {
        engine::Sprite* desk = WallToWallSprite::create("zhuozi.png");
        if (!desk)
            desk = face::pictureSprite("zhuozi.png");
        desk->setAnchorPoint(Vec2(0.0f, 0.0f));
        desk->setPosition(Vec2(0.0f, y));
        if (desk->getContentSize().width > 0.0f)
            desk->setScaleX(W / desk->getContentSize().width);
        layer->addChild(desk, z);
    };
    table(m_stage.deskLayer, -0.3f * m_topStripHeight, 0);
    // The figure's own table travels with it into the later scenes.
    table(m_figureLayer, -1.4f * m_topStripHeight, 2);
}

void FaceScene::initToolBar() {
    m_stage.toolTray = m_tray.build(m_topStripHeight, this);
    m_direct.decorate();
}

void FaceScene::createHints() {
    m_tray.createHelpBubble();
    m_syringe.createHintArrow();
    m_tonic.createSwabIndicator();
}

// --- the face --------------------------------------------------------------------

// The first call builds; later calls only bring back the neutral pictures.
// An id outside the table gets the first patient's look, as the table says.
void FaceScene::buildFace() {
    const face::PatientLook& look = face::patientLook(m_patientId);
    m_rig.build(look, m_figureLayer, W);
    m_stage.head = m_rig.head();
    m_blemishes.buildWithFace(look, m_rig);
}

void FaceScene::startBlinking() { m_rig.startBlinking(); }
void FaceScene::blink() { m_rig.blink(); }

void FaceScene::playSmileAnimation() {
    stopAllAnimation();
    m_rig.smile();
}

void FaceScene::showPain() { m_rig.showPain(); }

void FaceScene::stopAllAnimation() {
    m_rig.stopExpressions();
    buildFace();
}

void FaceScene::turnPupilsToward(const Vec2& point, engine::Node* node) {
    m_rig.turnPupilsToward(point, node);
}

Vec2 FaceScene::calculateRoundPosition(const Vec2& target, const Vec2& centre) {
    return face::FaceRig::calculateRoundPosition(target, centre);
}

// --- the scene's own touches -----------------------------------------------------

void FaceScene::touchesBegan(engine::TouchSet* touches, engine::Event*) {
    turnPupilsToward(ScreenLayout::getLocationByTouchesInNode(touches, this), this);
    m_syringe.tap(touches);
}

void FaceScene::touchesMoved(engine::TouchSet* touches, engine::Event*) {
    turnPupilsToward(ScreenLayout::getLocationByTouchesInNode(touches, this), this);
}

void FaceScene::touchesEnded(engine::TouchSet*, engine::Event*) {}

// --- the drag protocol -------------------------------------------------------------

bool FaceScene::busy() const { return m_syringe.engaged() || m_tweezers.busy() || m_direct.busy(); }

void FaceScene::didStartMovingSprite(TouchableSprite* tool) {
    const int index = face::ToolTray::toolIndex(tool);
    if (index < 0)
        return;
    turnPupilsToward(tool->getPosition(), tool->getParent());
    face::ToolTray::applyMovementLimit(tool, index);
    // A staged procedure or the swab's flight home blocks every cure; the tool still drags.
    if (busy() || m_swab.swabReturning())
        return;
    if (!m_swab.closeUpActive())
        m_tray.popHelpBubble(index);
    if (m_direct.pickUp(tool, index))
        face::ToolTray::applyMovementLimit(tool, index);
    m_tray.showArrows(false, false);
    reactToPickUp(index);
    face::ToolTray::hold(tool);
}

void FaceScene::reactToPickUp(int index) {
    stopAllAnimation();
    if (makesSmile(index))
        playSmileAnimation();
    else
        showPain();
}

void FaceScene::didMoveSprite(TouchableSprite* tool) {
    const int index = face::ToolTray::toolIndex(tool);
    if (index < 0)
        return;
    m_tray.showArrows(false, false);
    face::ToolTray::applyMovementLimit(tool, index);
    if (busy() || m_swab.swabReturning())
        return;
    turnPupilsToward(tool->getPosition(), tool->getParent());
    runToolRule(tool, index);
}

void FaceScene::runToolRule(TouchableSprite* tool, int index) {
    // The close-up belongs to the swab: every other rule waits until it has closed.
    if (m_swab.closeUpActive() && index != kSwab)
        return;
    bool engaged = false;
    switch (index) {
    case kSyringe: engaged = m_syringe.engage(tool); break;
    case kSwab: m_swab.move(tool); break;
    case kTonic: engaged = m_tonic.grow(tool); break;
    case kTweezers: engaged = m_tweezers.grip(tool, this); break;
    default: engaged = m_direct.move(tool, index); break;
    }
    if (engaged)
        m_lastActingTool = index;
}

void FaceScene::shakeDetected(ShakeSprite* sprite) { m_tweezers.shakenOut(sprite); }

void FaceScene::didEndMovingSprite(TouchableSprite* tool) {
    const int index = face::ToolTray::toolIndex(tool);
    if (index < 0)
        return;
    if (index == kSwab)
        m_swab.released();
    m_tray.sendHome(tool, index);
    if (!busy() && !m_swab.closeUpActive())
        m_tray.fadeHelpBubble();
    m_direct.release(index, busy());
    if (index == kTonic)
        m_tonic.released();
    stopAllAnimation();
    startBlinking();
}

void FaceScene::toolBackHome(engine::Node* node) {
    const int index = face::ToolTray::toolIndex(node);
    if (index < 0)
        return;
    auto* tool = dynamic_cast<TouchableSprite*>(node);
    if (tool && index != kTweezers)
        tool->setTouchEnabled(true);
    node->setZOrder(1);
    if (index == kSyringe && m_syringe.engaged() && m_lastActingTool == index) {
        m_syringe.complete();
        // The pain that began at the pick-up ends with the injection.
        stopAllAnimation();
        startBlinking();
    } else if (index == kSprayBottle && m_lastActingTool == index) {
        m_direct.resetSprayBottle();
        m_tray.showArrows(true, true);
    } else if (index == kTweezers) {
        // After a pull, so is the pain that began when the tweezers were picked up.
        if (m_tweezers.returned()) {
            stopAllAnimation();
            startBlinking();
        }
    } else if (index == kSwab) {
        m_swab.arrivedHome();
    }
    if (index == kHose)
        m_direct.hoseHome();
    if (!m_swab.closeUpActive() && !busy() && index != kTweezers)
        m_tray.showArrows(index > kTonic, true);
}

// --- paging and hand-over ------------------------------------------------------------

void FaceScene::arrowTapped(engine::Ref* item) {
    engine::AudioEngine::instance().playEffect("main_button.wav");
    auto* node = dynamic_cast<engine::Node*>(item);
    const int tag = node ? node->getTag() : engine::Node::kInvalidTag;
    if (tag == kBackArrowTag)
        m_tray.pageBack();
    else if (tag == kNextArrowTag && m_tray.onLastPage())
        handOver();
    else if (tag == kNextArrowTag)
        m_tray.pageNext();
}

void FaceScene::handOver() {
    stopAllAnimation();
    unscheduleAllSelectors();
    // The figure, with every blemish as treated, lives on in the later scenes.
    GameSharedService::getGameInstance()->m_patientNode = m_figureLayer;
    engine::Director::getInstance()->replaceSceneWith([] { return SceneChange::crossFade(kHandOverFade, EarScene::scene()); });
}
