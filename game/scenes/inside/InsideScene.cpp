// The inside view: set-up with the saved content, the drag protocol of the tools and the knob, the way back.

#include "game/scenes/inside/InsideScene.hpp"

#include "engine/core/actions/Actions.hpp"
#include "engine/audio/AudioEngine.hpp"
#include "engine/core/scene/Director.hpp"
#include "engine/core/scene/Scene.hpp"
#include "engine/ui/Menu.hpp"
#include "engine/ui/MenuItemImage.hpp"
#include "game/core/app/DesignBox.hpp"
#include "game/core/app/GameSharedService.hpp"
#include "game/scenes/ear/EarScene.hpp"
#include "game/scenes/inside/InsideNodes.hpp"
#include "game/toolkit/BackgroundLayer.hpp"
#include "game/toolkit/ScreenLayout.hpp"
#include "game/toolkit/TouchableSprite.hpp"
#include "engine/render/TextureCache.hpp"

using engine::Vec2;

namespace {

constexpr int kContentLayerZ = 1;
constexpr int kToolLayerZ = 2;
constexpr int kSceneLayerZ = 3;
constexpr int kTopLayerZ = 4;
constexpr int kBackMenuZ = 6;
constexpr const char* kLensTimerKey = "lens";
/// The window a 480 x 800 phone gives the design box, points: the view was
/// drawn for it, with the box on the bottom edge and its headroom above.
constexpr float kPhoneWindowHeight = 320.0f * 800.0f / 480.0f;

/// Pins `layer` middle-bottom, then raises it by half of what the window is
/// taller than a phone's, so a taller window shows the phone's view in its middle.
void placeViewLayer(engine::Node* layer) {
    ScreenLayout::scaleLayerToMiddleBottom(layer, DesignBox::size());
    const float s = ScreenLayout::calculateFitScaleTimes(DesignBox::size());
    const float extra = engine::Director::getInstance()->getWinSize().height - s * kPhoneWindowHeight;
    if (extra > 0.0f)
        layer->setPositionY(layer->getPositionY() + 0.5f * extra);
}

} // namespace

InsideScene::InsideScene() : m_bugs(*this, m_content), m_view(*this), m_tools(*this, m_content, m_bugs) {}

const char* InsideScene::framePicture(int patientId) {
    if (patientId >= 1 && patientId <= 4)
        return "xwj.png";
    return patientId == 5 ? "xwj2.png" : "xwj1.png";
}

engine::Scene* InsideScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    InsideScene* layer = create();
    if (!scene || !layer)
        return nullptr;
    if (BackgroundLayer* frame = BackgroundLayer::layerWithFile(framePicture(GameSharedService::getGameInstance()->m_patientId)))
        scene->addChild(frame, 0);
    scene->addChild(layer, kSceneLayerZ);
    layer->m_pendingLayers.addTo(scene);
    return scene;
}

InsideScene* InsideScene::create() {
    InsideScene* layer = new InsideScene();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

InsideScene::~InsideScene() {
    // Removals whose animation was cut short by leaving still take the item
    // out of the saved content.
    m_content.commitRemovals();
    m_bugs.commitRemovals();
}

std::vector<std::string> InsideScene::picturesShown() {
    return {"xwj.png",     "kuijing2.png", "jingtou2.png",  "chongzi1.png",    "chongzi2.png", "chongzi3.png",
            "manchong.png", "manchong1.png", "bh1.png",      "bh2.png",         "ziwaideng2.png", "ziwaideng2_1.png",
            "yaogao2.png", "shachong1.png", "xiguan1.png",   "help_14.png",     "help_15.png",  "help_16.png",
            "help_17.png", "anjian1.png",   "anjian2.png",   "back_1.png",      "back_2.png",   "particle_soft.png"};
}

bool InsideScene::init() {
    if (!SceneBase::init())
        return false;
    setTouchEnabled(true);
    createLayers();
    takeContentNode();
    initTool();
    m_view.createLens(this);
    m_view.createJoystick(m_topLayer, this);
    scheduleEvery(kLensTimerKey, 1.0f / 60.0f, [this] { m_view.moveLens(); });
    createBackButton();
    // The back button rebuilds the ear scene.
    engine::TextureCache::instance().preload(EarScene::picturesShown());
    return true;
}

void InsideScene::createLayers() {
    m_contentLayer = engine::Layer::create();
    m_toolLayer = engine::Layer::create();
    m_topLayer = engine::Layer::create();
    m_pendingLayers.hold(m_contentLayer, kContentLayerZ);
    m_pendingLayers.hold(m_toolLayer, kToolLayerZ);
    m_pendingLayers.hold(m_topLayer, kTopLayerZ);
    placeViewLayer(this);
    placeViewLayer(m_toolLayer);
    placeViewLayer(m_contentLayer);
    ScreenLayout::scaleLayerToMiddleTop(m_topLayer, DesignBox::size());
}

void InsideScene::takeContentNode() {
    if (m_content.take(m_contentLayer)) {
        fillContent();
        m_content.save();
    } else {
        restoreContent();
    }
}

void InsideScene::fillContent() {
    m_bugs.initBugs();
    m_content.createForeignBodies();
    m_content.createScars();
}

void InsideScene::restoreContent() {
    m_content.relistForeignBodies();
    m_bugs.relist();
    m_content.relistScars();
}

bool InsideScene::overlapsAny(const SpriteList& list, const engine::Rect& rect) {
    return inside::InsideContent::overlapsAny(list, rect);
}

void InsideScene::initTool() {
    m_view.createViewMask(m_toolLayer);
    m_tools.createTray(m_toolLayer, m_topLayer, this);
}

void InsideScene::createBackButton() {
    m_backButton = engine::MenuItemImage::create("back_1.png", "back_2.png", this, &InsideScene::onClickBack);
    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(Vec2(0.0f, 0.0f));
    m_topLayer->addChild(menu, kBackMenuZ);
    if (!m_backButton)
        return;
    m_backButton->setPosition(Vec2(m_backButton->getContentSize().width * 0.5f, m_view.joystickBase()->getPositionY()));
    menu->addItem(m_backButton);
}

void InsideScene::onClickBack(engine::Ref*) {
    engine::AudioEngine::instance().playEffect("sub_button.wav");
    engine::Director::getInstance()->replaceSceneWith([] { return EarScene::scene(); });
}

// --- the drag protocol ----------------------------------------------------------------------

void InsideScene::didStartMovingSprite(TouchableSprite* tool) {
    m_currentTool = tool;
    tool->stopActionByTag(inside::kSlideHomeTag);
    // The help picture of a held tool shows where the joystick was.
    if (m_tools.isTrayTool(tool))
        m_view.showJoystick(false);
    if (m_view.isKnob(tool))
        m_view.grabKnob();
    else
        m_tools.pickUp(tool);
}

void InsideScene::didMoveSprite(TouchableSprite* tool) {
    m_tools.checkPosition(tool);
    // With two fingers only the tool picked up last treats.
    if (tool != m_currentTool)
        return;
    if (m_view.isKnob(tool))
        m_view.limitKnob();
    else
        m_tools.treat(tool);
}

void InsideScene::didEndMovingSprite(TouchableSprite* tool) {
    if (m_tools.isTrayTool(tool)) {
        m_view.showJoystick(true);
        m_tools.putDown(tool);
    } else if (m_view.isKnob(tool)) {
        m_view.releaseKnob();
    }
}
