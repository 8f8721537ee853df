#include "game/scenes/ear/EndoscopeScene.hpp"

#include "engine/render/TextureCache.hpp"
#include "engine/scene/Scene.hpp"
#include "game/core/app/GameSharedService.hpp"
#include "game/toolkit/KVBgLayer.hpp"
#include "game/toolkit/KVUtilities.hpp"

engine::Scene* EndoscopeScene::scene() {
    engine::TextureCache::instance().removeUnusedTextures();
    engine::Scene* scene = engine::Scene::create();
    EndoscopeScene* layer = create();
    if (!scene || !layer)
        return nullptr;
    scene->addChild(layer, 0);
    if (layer->m_pBackgroundLayer)
        scene->addChild(layer->m_pBackgroundLayer, 0);
    scene->addChild(layer->m_pStageHolder, 1);
    // The engine scene owns them from now on.
    layer->m_pBackgroundLayer.reset();
    layer->m_pStageHolder.reset();
    return scene;
}

EndoscopeScene* EndoscopeScene::create() {
    EndoscopeScene* layer = new EndoscopeScene();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool EndoscopeScene::init() {
    if (!KVBaseScene::init())
        return false;
    m_designSize = engine::Size(320.0f, 480.0f);
    setTouchEnabled(true);
    m_pBackgroundLayer = KVBgLayer::layerWithFile("changj1.png");
    m_pStageLayer = engine::Layer::create();
    m_pStageHolder = m_pStageLayer;
    KVUtilities::scaleLayerToLeftTop(m_pStageLayer, m_designSize);
    return true;
}

void EndoscopeScene::onEnter() {
    engine::RefPtr<engine::Node> figure = GameSharedService::getGameInstance()->m_pPatientNode;
    if (figure && figure->getParent() != m_pStageLayer) {
        // Clean-up stops whatever the face scene still had running on the figure.
        if (figure->getParent())
            figure->removeFromParentAndCleanup(true);
        m_pStageLayer->addChild(figure);
        figure->setPosition(engine::Vec2(0.0f, 0.0f));
    }
    KVBaseScene::onEnter();
}
