// The inside view: set-up with the saved content, the drag protocol of the tools and the knob, the way back,
// and the callbacks that end each part's steps.

#include "game/scenes/inside/CleanScene.hpp"

#include "engine/core/actions/Actions.hpp"
#include "engine/audio/AudioEngine.hpp"
#include "engine/core/scene/Director.hpp"
#include "engine/core/scene/Scene.hpp"
#include "engine/ui/Menu.hpp"
#include "engine/ui/MenuItemImage.hpp"
#include "game/core/app/DesignBox.hpp"
#include "game/core/app/GameSharedService.hpp"
#include "game/scenes/ear/EndoscopeScene.hpp"
#include "game/scenes/inside/BugSprite.hpp"
#include "game/scenes/inside/InsideNodes.hpp"
#include "game/toolkit/KVBgLayer.hpp"
#include "game/toolkit/KVUtilities.hpp"
#include "game/toolkit/TQTouchableSprite.hpp"
#include "engine/render/TextureCache.hpp"

#include <cassert>

using engine::Vec2;
using inside::Cue;

namespace {

constexpr int kContentLayerZ = 1;
constexpr int kToolLayerZ = 2;
constexpr int kSceneLayerZ = 3;
constexpr int kTopLayerZ = 4;
constexpr int kBackMenuZ = 6;

} // namespace

CleanScene::CleanScene() : m_bugs(*this, m_content), m_view(*this, m_sound), m_tools(*this, m_sound, m_content, m_bugs) {}

const char* CleanScene::framePicture(int patientId) {
    if (patientId >= 1 && patientId <= 4)
        return "xwj.png";
    return patientId == 5 ? "xwj2.png" : "xwj1.png";
}

engine::Scene* CleanScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    CleanScene* layer = create();
    if (!scene || !layer)
        return nullptr;
    if (KVBgLayer* frame = KVBgLayer::layerWithFile(framePicture(GameSharedService::getGameInstance()->m_nPatientId)))
        scene->addChild(frame, 0);
    scene->addChild(layer, kSceneLayerZ);
    layer->m_pendingLayers.addTo(scene);
    return scene;
}

CleanScene* CleanScene::create() {
    CleanScene* layer = new CleanScene();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

CleanScene::~CleanScene() {
    // Removals whose animation was cut short by leaving still take the item
    // out of the saved content.
    m_content.commitRemovals();
    m_bugs.commitRemovals();
    unschedule(&CleanScene::updateJingZiPosition);
}

std::vector<std::string> CleanScene::picturesShown() {
    return {"xwj.png",     "kuijing2.png", "jingtou2.png",  "chongzi1.png",    "chongzi2.png", "chongzi3.png",
            "manchong.png", "manchong1.png", "bh1.png",      "bh2.png",         "ziwaideng2.png", "ziwaideng2_1.png",
            "yaogao2.png", "shachong1.png", "xiguan1.png",   "help_14.png",     "help_15.png",  "help_16.png",
            "help_17.png", "anjian1.png",   "anjian2.png",   "back_1.png",      "back_2.png",   "particle_soft.png"};
}

bool CleanScene::init() {
    if (!KVBaseScene::init())
        return false;
    setTouchEnabled(true);
    createLayers();
    takeContentNode();
    initTool();
    m_view.createLens(this);
    m_view.createJoystick(m_pTopLayer, this);
    schedule(&CleanScene::updateJingZiPosition, 1.0f / 60.0f);
    createBackButton();
    // The back button rebuilds the ear scene.
    engine::TextureCache::instance().preload(EndoscopeScene::picturesShown());
    return true;
}

void CleanScene::createLayers() {
    m_pContentLayer = engine::Layer::create();
    m_pToolLayer = engine::Layer::create();
    m_pTopLayer = engine::Layer::create();
    m_pendingLayers.hold(m_pContentLayer, kContentLayerZ);
    m_pendingLayers.hold(m_pToolLayer, kToolLayerZ);
    m_pendingLayers.hold(m_pTopLayer, kTopLayerZ);
    KVUtilities::scaleLayerToMiddleBottom(this, DesignBox::size());
    KVUtilities::scaleLayerToMiddleBottom(m_pToolLayer, DesignBox::size());
    KVUtilities::scaleLayerToMiddleBottom(m_pContentLayer, DesignBox::size());
    KVUtilities::scaleLayerToMiddleTop(m_pTopLayer, DesignBox::size());
}

void CleanScene::takeContentNode() {
    if (m_content.take(m_pContentLayer)) {
        initThroatInfo();
        m_content.save();
    } else {
        initThroatInfoFromSave();
    }
}

void CleanScene::initThroatInfo() {
    m_bugs.initBugs();
    m_content.initYiWu();
    m_content.initBaHen();
}

void CleanScene::initThroatInfoFromSave() {
    m_content.relistForeignBodies();
    m_bugs.relist();
    m_content.relistScars();
}

bool CleanScene::bInserRect(const SpriteList& list, const engine::Rect& rect) {
    return inside::InsideContent::bInserRect(list, rect);
}

void CleanScene::initTool() {
    m_view.createViewMask(m_pToolLayer);
    m_tools.createTray(m_pToolLayer, m_pTopLayer, this);
}

void CleanScene::createBackButton() {
    m_pBackButton = engine::MenuItemImage::create("back_1.png", "back_2.png", this, &CleanScene::onClickBack);
    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(Vec2(0.0f, 0.0f));
    m_pTopLayer->addChild(menu, kBackMenuZ);
    if (!m_pBackButton)
        return;
    m_pBackButton->setPosition(Vec2(m_pBackButton->getContentSize().width * 0.5f, m_view.joystickBase()->getPositionY()));
    menu->addItem(m_pBackButton);
}

void CleanScene::onClickBack(engine::Ref*) {
    engine::AudioEngine::instance().playEffect("sub_button.wav");
    if (engine::Scene* ear = EndoscopeScene::scene())
        engine::Director::getInstance()->replaceScene(ear);
}

// --- bugs --------------------------------------------------------------------------------

engine::FiniteTimeAction* CleanScene::createBusRunningTrack(BugSprite* bug, const Vec2& centre, int radius,
                                                            int maxRadius, int minRadius) {
    return m_bugs.createBusRunningTrack(bug, centre, radius, maxRadius, minRadius);
}

void CleanScene::bugAction(engine::Node* bug, void*) { m_bugs.bugAction(bug); }

// --- the drag protocol ----------------------------------------------------------------------

void CleanScene::didStartMovingSprite(TQTouchableSprite* tool) {
    m_pCurrentTool = tool;
    tool->stopActionByTag(inside::kSlideHomeTag);
    // The help picture of a held tool shows where the joystick was.
    if (m_tools.isTrayTool(tool))
        m_view.TopToolMoveInOut(false);
    if (m_view.isKnob(tool))
        m_view.grabKnob();
    else
        m_tools.pickUp(tool);
}

void CleanScene::didMoveSprite(TQTouchableSprite* tool) {
    m_tools.checkPosition(tool);
    // With two fingers only the tool picked up last treats.
    if (tool != m_pCurrentTool)
        return;
    if (m_view.isKnob(tool))
        m_view.limitKnob();
    else
        m_tools.treat(tool);
}

void CleanScene::didEndMovingSprite(TQTouchableSprite* tool) {
    if (m_tools.isTrayTool(tool)) {
        m_view.TopToolMoveInOut(true);
        m_tools.putDown(tool);
    } else if (m_view.isKnob(tool)) {
        m_view.releaseKnob();
    }
}

// --- callbacks of the parts' steps -------------------------------------------------------------

void CleanScene::doWithJiGuangBiCallBack(engine::Node* bug) { m_bugs.died(bug); }
void CleanScene::shaChongFinish(engine::Node* bug) { m_bugs.died(bug); }
void CleanScene::xiTanAction(engine::Node* body) { m_content.sucked(body); }
void CleanScene::ActionEndChuangShangYao(engine::Node* blob) { inside::InsideTools::ActionEndChuangShangYao(blob); }
void CleanScene::playShaChongParticle(float) { m_tools.playShaChongParticle(); }
void CleanScene::soundLaserSchedule(float) { m_tools.soundLaserSchedule(); }
void CleanScene::soundXiGuanSchedule(float) { m_tools.soundXiGuanSchedule(); }
void CleanScene::soundYaoganSchedule(float) { m_view.soundYaoganSchedule(); }
void CleanScene::updateJingZiPosition(float) { m_view.updateJingZiPosition(); }

// --- InsideCues --------------------------------------------------------------------------------

engine::FiniteTimeAction* CleanScene::call(Cue cue, void* data) {
    using engine::CallFuncN;
    using S = CleanScene;
    switch (cue) {
    case Cue::kBurnt: return CallFuncN::create(this, &S::doWithJiGuangBiCallBack);
    case Cue::kSprayedAway: return CallFuncN::create(this, &S::shaChongFinish);
    case Cue::kSucked: return CallFuncN::create(this, &S::xiTanAction);
    case Cue::kOintmentRested: return CallFuncN::create(this, &S::ActionEndChuangShangYao);
    case Cue::kLapDone: return engine::CallFuncND::create(this, &S::bugAction, data);
    default: break;
    }
    assert(!"InsideCues::call: a timer cue ends no action; use repeat()");
    return engine::DelayTime::create(0.0f);
}

namespace {

engine::ScheduleCallback timerOf(Cue cue) {
    using S = CleanScene;
    switch (cue) {
    case Cue::kLaserSound: return &S::soundLaserSchedule;
    case Cue::kSuctionSound: return &S::soundXiGuanSchedule;
    case Cue::kSprayPuff: return &S::playShaChongParticle;
    case Cue::kJoystickSound: return &S::soundYaoganSchedule;
    default: return nullptr;
    }
}

} // namespace

void CleanScene::repeat(Cue cue, float interval) {
    engine::ScheduleCallback timer = timerOf(cue);
    assert(timer && "InsideCues::repeat: this cue ends an action; use call()");
    if (timer)
        schedule(timer, interval);
}

void CleanScene::stop(Cue cue) {
    if (engine::ScheduleCallback timer = timerOf(cue))
        unschedule(timer);
}
