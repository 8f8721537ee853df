#include "game/scenes/face/MainOperateScene.hpp"

#include "engine/nodes/Sprite.hpp"
#include "engine/scene/Scene.hpp"
#include "game/core/app/GameSharedService.hpp"
#include "game/toolkit/KVBgLayer.hpp"
#include "game/toolkit/KVUtilities.hpp"

namespace {

const char* headPicture(int patientId) {
    static const char* const kHeads[] = {"boy1.png", "girl-hd.png", "old-hd.png",
                                         "boy2.png", "xxg-hd.png",  "js-hd.png"};
    return patientId >= 1 && patientId <= 6 ? kHeads[patientId - 1] : kHeads[0];
}

} // namespace

engine::Scene* MainOperateScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    MainOperateScene* layer = create();
    if (!scene || !layer)
        return nullptr;
    scene->addChild(layer, 0);
    if (KVBgLayer* background = KVBgLayer::layerWithFile("changj2.png"))
        scene->addChild(background, 0);
    scene->addChild(layer->m_pFigureLayer, 1);
    layer->m_pFigureLayer.reset();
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
    m_pFigureLayer = engine::Layer::create();
    KVUtilities::scaleLayerToMiddleBottom(m_pFigureLayer, m_designSize);
    m_pHead = engine::Sprite::create(headPicture(GameSharedService::getGameInstance()->m_nPatientId));
    if (m_pHead) {
        m_pHead->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
        m_pHead->setPosition(engine::Vec2((m_designSize.width - m_pHead->getContentSize().width) * 0.5f, 0.0f));
        m_pFigureLayer->addChild(m_pHead, 1);
    }
    return true;
}
