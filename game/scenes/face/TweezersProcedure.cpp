// The tweezers on the hairs: grip, shake hint, pull, return.

#include "game/scenes/face/TweezersProcedure.hpp"

#include "engine/audio/AudioEngine.hpp"
#include "game/core/dialogs/Sparkle.hpp"
#include "engine/core/actions/Actions.hpp"
#include "engine/nodes/Sprite.hpp"
#include "engine/core/scene/Layer.hpp"
#include "game/core/app/DesignBox.hpp"
#include "game/scenes/face/Blemishes.hpp"
#include "game/scenes/face/FaceNodes.hpp"
#include "game/scenes/face/FaceStage.hpp"
#include "game/scenes/face/ToolTray.hpp"
#include "game/toolkit/TouchShield.hpp"
#include "game/toolkit/ShakeSprite.hpp"
#include "game/toolkit/TouchableSprite.hpp"

#include <algorithm>

using engine::Sprite;
using engine::Vec2;

namespace face {

namespace {

constexpr float kSettleTime = 0.2f; // the stand-in moving onto the hair, and home again
constexpr int kStandInZ = 2;
constexpr int kRestingZ = 1;

} // namespace

bool TweezersProcedure::grip(TouchableSprite* tweezers, ShakeSpriteDelegate* shakeDelegate) {
    using namespace engine;
    const Vec2 point = convertPoint(tweezers->getParent(), tweezers->getPosition(), m_bench.stage.head);
    const SpriteList& hairs = m_bench.blemishes.hairSprites();
    auto hit = std::find_if(hairs.begin(), hairs.end(), [&](const auto& hair) {
        return hair->boundingBox().containsPoint(point) &&
               std::find(m_pulledHairs.begin(), m_pulledHairs.end(), hair) == m_pulledHairs.end();
    });
    if (hit == hairs.end())
        return false;
    tweezers->setTouchEnabled(false);
    tweezers->setVisible(false);
    m_heldHair = *hit;
    m_pulledHairs.push_back(m_heldHair);
    m_pulling = true;

    m_shakeTweezers = ShakeSprite::spriteWithFileName("niezi2.png");
    if (!m_shakeTweezers) {
        // Without its stand-in the pull cannot happen: give the tweezers back rather than block the scene.
        m_pulling = false;
        m_pulledHairs.pop_back();
        tweezers->setVisible(true);
        tweezers->setTouchEnabled(true);
        return true;
    }
    m_shakeTweezers->setDelegate(shakeDelegate);
    m_shakeTweezers->setAccelerometerEnabled(false);
    m_shakeTweezers->setTouchEnabled(false);
    m_shakeTweezers->setAnchorPoint(Vec2(0.5f, 1.0f));
    m_shakeTweezers->setPosition(convertPoint(m_bench.stage.toolTray, tweezers->getPosition(), m_bench.stage.deskLayer));
    m_bench.stage.deskLayer->addChild(m_shakeTweezers, kStandInZ, kToolTagBase + kTweezers);
    const Vec2 root = convertPoint(m_bench.stage.head, m_heldHair->getPosition(), m_bench.stage.deskLayer);
    m_shakeTweezers->runAction(Sequence::create(
        {Spawn::create({MoveTo::create(kSettleTime, root), RotateTo::create(kSettleTime, m_heldHair->getRotation())}),
         CallFunc::create(&m_bench.scene, [this] { tweezersAtHair(); })}));
    showShakeHint();
    return true;
}

void TweezersProcedure::showShakeHint() {
    popups::TouchShield* hint = popups::TouchShield::create();
    if (!hint)
        return;
    // Until the shake, every touch lands on this layer and nothing else.
    hint->setIsSelfDismiss(false);
    m_bench.stage.popupLayer->addChild(hint);
    Sprite* shake = pictureSprite("tip1.png");
    shake->setPosition(Vec2(0.5f * DesignBox::kWidth, 0.5f * DesignBox::kHeight));
    hint->addChild(shake);
    bounceShakeTip(shake);
    Sprite* words = pictureSprite("tip2.png");
    const float below = 0.8f * shake->getContentSize().height + 0.5f * words->getContentSize().height;
    words->setPosition(Vec2(0.5f * DesignBox::kWidth, shake->getPositionY() - below));
    hint->addChild(words);
}

void TweezersProcedure::bounceShakeTip(engine::Node* tip) {
    using namespace engine;
    const float h = tip->getContentSize().height;
    tip->runAction(Sequence::create(
        {MoveBy::create(0.25f, Vec2(0.0f, 0.25f * h)), MoveBy::create(0.5f, Vec2(0.0f, -0.5f * h)),
         MoveBy::create(0.25f, Vec2(0.0f, 0.25f * h)), CallFuncN::create(&m_bench.scene, [this](Node* bounced) { bounceShakeTip(bounced); })}));
}

void TweezersProcedure::tweezersAtHair() {
    using namespace engine;
    showPicture(m_shakeTweezers, "niezi1.png");
    m_shakeTweezers->runAction(Sequence::create(
        {RotateTo::create(0.2f, 0.0f), MoveBy::create(0.2f, Vec2(0.0f, -0.2f * m_heldHair->getContentSize().height)),
         CallFunc::create(&m_bench.scene, [this] { tweezersDown(); })}));
    m_heldHair->runAction(Sequence::create({RotateTo::create(0.2f, 0.0f), CallFunc::create(&m_bench.scene, [this] { hairLifted(); })}));
}

void TweezersProcedure::hairLifted() {
    // The face's hair is swapped for one hanging from the tweezers.
    engine::AudioEngine::instance().playEffect("tweezers.wav");
    m_heldHair->setVisible(false);
    Sprite* hanging = pictureSprite("mao2.png");
    hanging->setAnchorPoint(Vec2(0.5f, 0.94f));
    hanging->setPosition(convertPoint(m_bench.stage.head, m_heldHair->getPosition(), m_shakeTweezers));
    m_shakeTweezers->addChild(hanging, -1);
}

void TweezersProcedure::tweezersDown() { m_shakeTweezers->setAccelerometerEnabled(true); }

void TweezersProcedure::shakenOut(ShakeSprite* standIn) {
    using namespace engine;
    m_bench.stage.popupLayer->removeAllChildrenWithCleanup(true);
    dialogs::Sparkle::burstAt(standIn->getParent(), standIn->getPosition());
    standIn->setAccelerometerEnabled(false);
    const int index = ToolTray::toolIndex(standIn);
    if (index < 0)
        return;
    const Vec2 home = convertPoint(m_bench.stage.toolTray, m_bench.tray.trayPosition(index), m_bench.stage.deskLayer);
    standIn->runAction(Sequence::create({MoveTo::create(kSettleTime, home), m_bench.tray.backHome()}));
}

bool TweezersProcedure::returned() {
    TouchableSprite* tweezers = m_bench.tray.tool(kTweezers);
    const bool pullEnded = m_pulling;
    if (m_pulling) {
        m_pulling = false;
        tweezers->setVisible(true);
        tweezers->setPosition(m_bench.tray.trayPosition(kTweezers));
        tweezers->setTouchEnabled(true);
        tweezers->setZOrder(kRestingZ);
        if (m_shakeTweezers)
            m_shakeTweezers->removeFromParentAndCleanup(true);
        m_shakeTweezers = nullptr;
        m_bench.tray.fadeHelpBubble();
        m_bench.tray.showArrows(true, true);
    } else {
        m_bench.tray.showArrows(true, true);
        tweezers->setTouchEnabled(true);
    }
    for (const auto& hair : m_pulledHairs)
        m_bench.blemishes.removeHair(hair.get());
    m_pulledHairs.clear();
    return pullEnded;
}

} // namespace face
