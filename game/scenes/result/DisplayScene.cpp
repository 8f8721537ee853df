#include "game/scenes/result/DisplayScene.hpp"

#include "engine/scene/Scene.hpp"
#include "game/core/app/GameSharedService.hpp"

engine::Scene* DisplayScene::scene() { return scene(GameSharedService::getGameInstance()->m_pPatientNode.get()); }

engine::Scene* DisplayScene::scene(engine::Node* patientNode) {
    engine::Scene* scene = engine::Scene::create();
    DisplayScene* layer = create();
    if (!scene || !layer)
        return nullptr;
    scene->addChild(layer, 0);
    if (patientNode) {
        engine::RefPtr<engine::Node> keep(patientNode);
        patientNode->removeFromParentAndCleanup(true);
        scene->addChild(patientNode, 5);
    }
    return scene;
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

bool DisplayScene::init() {
    if (!KVBaseScene::init())
        return false;
    m_designSize = engine::Size(320.0f, 480.0f);
    return true;
}
