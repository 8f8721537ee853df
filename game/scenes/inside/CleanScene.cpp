// Building the inside view: layers, the saved content node (new or restored), lens, joystick, back button; destruction.

#include "game/scenes/inside/CleanScene.hpp"

#include "engine/audio/AudioEngine.hpp"
#include "engine/base/Log.hpp"
#include "engine/nodes/Sprite.hpp"
#include "engine/scene/Director.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/Menu.hpp"
#include "engine/ui/MenuItemImage.hpp"
#include "game/core/app/GameSharedService.hpp"
#include "game/scenes/ear/EndoscopeScene.hpp"
#include "game/scenes/inside/BugSprite.hpp"
#include "game/scenes/inside/InsideNodes.hpp"
#include "game/scenes/inside/StatefulSprite.hpp"
#include "game/toolkit/KVBgLayer.hpp"
#include "game/toolkit/KVUtilities.hpp"
#include "game/toolkit/TQTouchableSprite.hpp"
#include "engine/render/TextureCache.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

using engine::Vec2;
using inside::sizeScale;

namespace {

constexpr float W = 320.0f; // design box
constexpr float H = 480.0f;
constexpr int kContentLayerZ = 1;
constexpr int kToolLayerZ = 2;
constexpr int kSceneLayerZ = 3;
constexpr int kTopLayerZ = 4;
constexpr int kContentNodeZ = 2;
constexpr int kForeignBodyZ = 2;
constexpr int kScarZ = 1;
constexpr int kLensZ = 5;
constexpr int kKnobZ = 5;
constexpr int kJoystickZ = 6;
constexpr int kBackMenuZ = 6;
constexpr std::uint8_t kMaskCopyOpacity = 75;
constexpr float kViewCentreY = 500.0f * sizeScale;
constexpr float kTopBand = 100.0f * sizeScale; // kept clear at the top of the box
constexpr int kForeignBodyPictures = 7;
constexpr int kScarPictures = 2;
const int kForeignBodyMinRadius = int(5.0f * sizeScale);
const int kForeignBodyMaxRadius = int(240.0f * sizeScale);
const int kScarMinRadius = int(170.0f * sizeScale);
const int kScarMaxRadius = int(240.0f * sizeScale);

std::string numberedPicture(const char* format, int number) {
    char name[32];
    std::snprintf(name, sizeof name, format, number);
    return name;
}

} // namespace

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
    scene->addChild(layer->m_pContentHolder.get(), kContentLayerZ);
    scene->addChild(layer->m_pToolHolder.get(), kToolLayerZ);
    scene->addChild(layer->m_pTopHolder.get(), kTopLayerZ);
    // The engine scene owns them from now on.
    layer->m_pContentHolder.reset();
    layer->m_pToolHolder.reset();
    layer->m_pTopHolder.reset();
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
    // Removals whose animation was cut short by leaving still take the item out
    // of the saved content.
    for (const SpriteList* list : {&m_suckedList, &m_treatedList, &m_dyingList})
        for (const engine::RefPtr<engine::Sprite>& item : *list)
            removeFromContent(item.get());
    unschedule(schedule_selector(CleanScene::updateJingZiPosition));
    for (SpriteList* list : {&m_bugList, &m_suckedList, &m_dyingList, &m_foreignBodyList, &m_scarList, &m_treatedList})
        list->clear();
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
    m_designSize = engine::Size(W, H);
    createLayers();
    takeContentNode();
    initTool();
    createLens();
    createJoystick();
    schedule(schedule_selector(CleanScene::updateJingZiPosition), 1.0f / 60.0f);
    createBackButton();
    // The back button rebuilds the ear scene.
    engine::TextureCache::instance().preload(EndoscopeScene::picturesShown());
    return true;
}

void CleanScene::createLayers() {
    m_pContentLayer = engine::Layer::create();
    m_pToolLayer = engine::Layer::create();
    m_pTopLayer = engine::Layer::create();
    m_pContentHolder = m_pContentLayer;
    m_pToolHolder = m_pToolLayer;
    m_pTopHolder = m_pTopLayer;
    KVUtilities::scaleLayerToMiddleBottom(this, m_designSize);
    KVUtilities::scaleLayerToMiddleBottom(m_pToolLayer, m_designSize);
    KVUtilities::scaleLayerToMiddleBottom(m_pContentLayer, m_designSize);
    KVUtilities::scaleLayerToMiddleTop(m_pTopLayer, m_designSize);
}

void CleanScene::takeContentNode() {
    GameSharedService* state = GameSharedService::getGameInstance();
    if (!state->m_pInsideViewNode) {
        m_pContentNode = engine::Node::create();
        m_pContentNode->setAnchorPoint(Vec2(0.0f, 0.0f));
        m_pContentNode->setPosition(Vec2(0.0f, 0.0f));
        m_pContentLayer->addChild(m_pContentNode.get(), kContentNodeZ);
        initThroatInfo();
        state->m_pInsideViewNode = m_pContentNode;
        return;
    }
    // The shared state keeps its reference while the node changes parents.
    m_pContentNode = state->m_pInsideViewNode;
    if (m_pContentNode->getParent())
        m_pContentNode->removeFromParentAndCleanup(true);
    m_pContentNode->setAnchorPoint(Vec2(0.0f, 0.0f));
    m_pContentNode->setPosition(Vec2(0.0f, 0.0f));
    m_pContentLayer->addChild(m_pContentNode.get(), kContentNodeZ);
    initThroatInfoFromSave();
}

void CleanScene::createLens() {
    m_pViewMaskCopy = inside::pictureSprite("kuijing2.png");
    m_pViewMaskCopy->setPosition(Vec2(W * 0.5f, H * 0.5f));
    m_pViewMaskCopy->setOpacity(kMaskCopyOpacity);
    addChild(m_pViewMaskCopy);
    m_pLens = inside::pictureSprite("jingtou2.png");
    m_pLens->setPosition(Vec2(W * 0.5f, H * 0.5f));
    addChild(m_pLens, kLensZ);
}

void CleanScene::createJoystick() {
    m_pJoystickBase = inside::pictureSprite("anjian2.png");
    const engine::Size base = m_pJoystickBase->getContentSize();
    m_pJoystickBase->setPosition(Vec2(W - base.width * 0.5f, H - kTopBand - base.height * 0.5f));
    m_pTopLayer->addChild(m_pJoystickBase, kJoystickZ);
    m_pKnob = TQTouchableSprite::spriteWithFileName("anjian1.png");
    if (!m_pKnob) {
        engine::log("INSIDE", "no joystick knob: 'anjian1.png' could not be loaded");
        return;
    }
    m_pKnob->setPosition(Vec2(base.width * 0.5f, base.height * 0.5f));
    m_pJoystickBase->addChild(m_pKnob, kKnobZ);
    m_pKnob->setDelegate(this);
    m_lastKnobPosition = m_pJoystickBase->convertToWorldSpace(m_pKnob->getPosition());
}

void CleanScene::createBackButton() {
    m_pBackButton = engine::MenuItemImage::create("back_1.png", "back_2.png", this, menu_selector(CleanScene::onClickBack));
    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(Vec2(0.0f, 0.0f));
    m_pTopLayer->addChild(menu, kBackMenuZ);
    if (!m_pBackButton)
        return;
    m_pBackButton->setPosition(Vec2(m_pBackButton->getContentSize().width * 0.5f, m_pJoystickBase->getPositionY()));
    menu->addItem(m_pBackButton);
}

void CleanScene::onClickBack(engine::Ref*) {
    engine::AudioEngine::instance().playEffect("sub_button.wav");
    if (engine::Scene* ear = EndoscopeScene::scene())
        engine::Director::getInstance()->replaceScene(ear);
}

// --- saved content ----------------------------------------------------------------

Vec2 CleanScene::contentPoint(const Vec2& layerPoint) const {
    return m_pContentNode->convertToNodeSpace(m_pContentLayer->convertToWorldSpace(layerPoint));
}

Vec2 CleanScene::pointOnRing(float radius, float degrees) const {
    return pointOnRing(Vec2(W * 0.5f, kViewCentreY), radius, degrees);
}

Vec2 CleanScene::pointOnRing(const Vec2& centre, float radius, float degrees) const {
    const float a = inside::radians(degrees);
    return contentPoint(centre + Vec2(radius * std::cos(a), radius * std::sin(a)));
}

void CleanScene::initThroatInfo() {
    initBugs();
    initYiWu();
    initBaHen();
}

void CleanScene::placeOnRing(engine::Sprite* item, int rMin, int rMax, const SpriteList& others, float* angle) {
    const engine::Size size = item->getContentSize();
    const inside::RingSpot spot = inside::findRingSpot(
        [&] {
            const int d = inside::randomBelow(rMax - rMin) + rMin;
            const float theta = float(inside::randomBelow(360));
            return inside::RingSpot{pointOnRing(float(d), theta), theta, d};
        },
        [&](const inside::RingSpot& s) {
            const float c = std::fabs(std::cos(inside::radians(s.angle)));
            const float n = std::fabs(std::sin(inside::radians(s.angle)));
            const engine::Rect test(s.position.x - 0.5f * size.width * c, s.position.y - 0.5f * size.height * n,
                                    size.width * c, size.height * n);
            return !bInserRect(others, test);
        },
        kMaxPlacementTries);
    item->setPosition(spot.position);
    *angle = spot.angle;
}

void CleanScene::initYiWu() {
    for (int tag = kForeignBodyTag; tag < kForeignBodyTag + kForeignBodyCount; ++tag) {
        const int k = inside::randomBelow(kForeignBodyPictures) + 1;
        engine::Sprite* body = engine::Sprite::create(numberedPicture("zdx_%d.png", k));
        if (!body)
            continue;
        float angle = 0.0f;
        placeOnRing(body, kForeignBodyMinRadius, kForeignBodyMaxRadius, m_foreignBodyList, &angle);
        m_pContentNode->addChild(body, kForeignBodyZ, tag);
        m_foreignBodyList.emplace_back(body);
    }
}

void CleanScene::initBaHen() {
    for (int tag = kScarTag; tag < kScarTag + kScarCount; ++tag) {
        const int k = inside::randomBelow(kScarPictures) + 1;
        StatefulSprite* scar = StatefulSprite::create(numberedPicture("bh%d.png", k));
        if (!scar)
            continue;
        float angle = 0.0f;
        placeOnRing(scar, kScarMinRadius, kScarMaxRadius, m_scarList, &angle);
        // The engine turns clockwise: the scar lies along its radius.
        scar->setRotation(-angle);
        scar->m_nState = StatefulSprite::kUntreated;
        m_pContentNode->addChild(scar, kScarZ, tag);
        m_scarList.emplace_back(scar);
    }
}

bool CleanScene::bInserRect(const SpriteList& list, const engine::Rect& rect) {
    for (const engine::RefPtr<engine::Sprite>& sprite : list) {
        const engine::Size size = sprite->getContentSize();
        const float m = std::max(size.width, size.height);
        const Vec2 p = sprite->getPosition();
        if (engine::Rect(p.x - m * 0.5f, p.y - m * 0.5f, m, m).intersectsRect(rect))
            return true;
    }
    return false;
}

void CleanScene::initThroatInfoFromSave() {
    for (int tag = kForeignBodyTag; tag < kForeignBodyTag + kForeignBodyCount; ++tag)
        if (auto* body = dynamic_cast<engine::Sprite*>(m_pContentNode->getChildByTag(tag)))
            m_foreignBodyList.emplace_back(body);
    for (int tag = kBugTag; tag < kBugTag + kBugCount; ++tag) {
        if (auto* bug = dynamic_cast<BugSprite*>(m_pContentNode->getChildByTag(tag))) {
            m_bugList.emplace_back(bug);
            initBugsFormSave(bug);
        }
    }
    for (int tag = kScarTag; tag < kScarTag + kScarCount; ++tag) {
        auto* scar = dynamic_cast<StatefulSprite*>(m_pContentNode->getChildByTag(tag));
        if (!scar)
            continue;
        if (scar->m_nState == StatefulSprite::kUntreated)
            m_scarList.emplace_back(scar);
        else
            scar->removeFromParentAndCleanup(true);
    }
}
