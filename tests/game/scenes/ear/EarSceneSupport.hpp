#pragma once
// Helpers of the ear scene tests: a carried figure, opening the scene, dragging the endoscope by real touches.

#include "game/scenes/face/PatientLook.hpp"
#include "../../toolkit/GameTestSupport.hpp"

#include "engine/nodes/Sprite.hpp"
#include "engine/core/scene/Layer.hpp"
#include "engine/ui/MenuItemImage.hpp"
#include "game/scenes/ear/EarScene.hpp"
#include "game/toolkit/TouchableSprite.hpp"

#include <algorithm>
#include <cmath>

namespace gametest {

class EarSceneTest : public GameTest {
  protected:
    /// A stand-in for the face scene's figure: a layer with a head picture.
    /// A stand-in figure: the patient's head picture, standing as low as the face scene stands it.
    static engine::Layer* makeFigure(int patientId = 4) {
        engine::Layer* figure = engine::Layer::create();
        engine::Sprite* head = engine::Sprite::create(face::patientLook(patientId).headPicture);
        figure->addChild(head, 1);
        head->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
        head->setPosition(kHeadCorner);
        return figure;
    }
    static inline const engine::Vec2 kHeadCorner{0.0f, -30.0f};
    /// Runs the ear scene for `patientId`, carrying `figure` (a fresh stand-in when null).
    EarScene* open(int patientId, engine::Node* figure = nullptr) {
        GameSharedService* state = GameSharedService::getGameInstance();
        state->m_patientId = patientId;
        state->m_patientNode = figure ? figure : makeFigure(patientId);
        // Scene tests look at nodes, not pixels: frames need not draw.
        director()->setDrawHook(nullptr);
        director()->runWithScene(EarScene::scene());
        frames(1);
        m_scene = dynamic_cast<EarScene*>(running("EarScene"));
        EXPECT_TRUE(m_scene);
        return m_scene;
    }
    TouchableSprite* scope() const { return m_scene->endoscope(); }

    /// Where a node's anchor is in the window.
    static engine::Vec2 worldAnchor(const engine::Node* node) {
        return node->getParent()->convertToWorldSpace(node->getPosition());
    }
    static engine::Vec2 worldMiddle(const engine::Node* node) {
        const engine::Rect box = node->boundingBox();
        return node->getParent()->convertToWorldSpace(engine::Vec2(box.midX(), box.midY()));
    }
    /// Finger 0 down on the endoscope's visible right end (most of it lies off screen at rest).
    void grab() {
        const engine::Rect r = scope()->getRect();
        m_finger = scope()->convertToWorldSpace(engine::Vec2(r.minX() + 0.9f * r.size.width, r.midY()));
        touch(0, m_finger.x, m_finger.y);
    }
    /// Moves finger 0 so the held scope's tip lands on `world` (before its clamp), one event.
    void moveTipTo(const engine::Vec2& world) {
        m_finger += world - worldAnchor(scope());
        touch(1, m_finger.x, m_finger.y);
    }
    void release() { touch(2, m_finger.x, m_finger.y); }
    static void seconds(double s) { frames(int(std::lround(s * 60.0))); }

    EarScene* m_scene = nullptr;
    engine::Vec2 m_finger;
};

} // namespace gametest
