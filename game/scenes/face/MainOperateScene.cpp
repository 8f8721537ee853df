#include "game/scenes/face/MainOperateScene.hpp"

#include "engine/nodes/LayerColor.hpp"
#include "engine/nodes/ParticleSystem.hpp"
#include "engine/nodes/Sprite.hpp"
#include "engine/render/TextureCache.hpp"
#include "engine/scene/Scene.hpp"
#include "game/core/app/GameSharedService.hpp"
#include "game/scenes/face/PatientLook.hpp"
#include "game/scenes/ear/EndoscopeScene.hpp"

engine::Scene* MainOperateScene::scene() {
    engine::TextureCache::instance().removeUnusedTextures();
    engine::Scene* scene = engine::Scene::create();
    MainOperateScene* layer = create();
    if (!scene || !layer)
        return nullptr;
    scene->addChild(layer, 0);
    // Background, figure, desk, top, pop-up: the z-orders that keep them in this drawing order.
    static const int kLayerZ[] = {0, 1, 2, 4, 5};
    for (std::size_t i = 0; i < layer->m_pendingLayers.size(); ++i) {
        if (layer->m_pendingLayers[i])
            scene->addChild(layer->m_pendingLayers[i], kLayerZ[i]);
    }
    // The engine scene owns them from now on.
    layer->m_pendingLayers.clear();
    return scene;
}

MainOperateScene* MainOperateScene::create() {
    MainOperateScene* layer = new MainOperateScene();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool MainOperateScene::init() {
    if (!KVBaseScene::init())
        return false;
    m_designSize = engine::Size(320.0f, 480.0f);
    resetTreatmentState();
    setTouchEnabled(true);
    m_patientId = GameSharedService::getGameInstance()->m_nPatientId;
    m_patchStageSprites.clear();
    for (int i = 0; i < 3; ++i)
        m_patchStageSprites.emplace_back(engine::Sprite::create());
    createLayers();
    createTopStrip();
    createArrows();
    m_faceScale = 0.5f;
    buildCurrentFace();
    m_patchPrepared.fill(false);
    m_patchDone.fill(false);
    placeHead();
    createAllDirtyThings();
    playZhengChangAction();
    placeTables();
    initToolBar();
    // A tool picture the install lacks leaves the tray unusable.
    if (m_tools.size() != std::size_t(kToolCount))
        return false;
    showTools(kSprayBottle, kTweezers, false);
    createHints();
    // The next arrow on the last tray page leads to the ear.
    engine::TextureCache::instance().preload(EndoscopeScene::picturesShown());
    return true;
}

MainOperateScene::~MainOperateScene() {
    unscheduleAllSelectors();
    stopAllActions();
}

const MainOperateScene::SpriteList& MainOperateScene::listOrEmpty(const std::optional<SpriteList>& list) {
    static const SpriteList kEmpty;
    return list ? *list : kEmpty;
}
