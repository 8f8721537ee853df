// The hair tonic on the scalp patches: the swab hint over unprepared ones, three growing sprays on prepared ones.

#include "game/scenes/face/HairTonic.hpp"

#include "engine/core/actions/Actions.hpp"
#include "engine/audio/AudioEngine.hpp"
#include "engine/nodes/Sprite.hpp"
#include "game/scenes/face/Blemishes.hpp"
#include "game/scenes/face/FaceNodes.hpp"
#include "game/scenes/face/FaceStage.hpp"
#include "game/scenes/face/ToolTray.hpp"
#include "game/toolkit/TouchableSprite.hpp"

using engine::Sprite;
using engine::Vec2;

namespace face {

namespace {

constexpr float kStageFade = 0.4f; // one tonic spray
constexpr float kTonicIdleInterval = 0.3f;
constexpr int kSwabIndicatorZ = 10;

} // namespace

void HairTonic::createSwabIndicator() {
    using namespace engine;
    m_swabIndicator = pictureSprite("mianbang.png");
    m_swabIndicator->setAnchorPoint(Vec2(0.5f, 1.0f));
    m_swabIndicator->setPosition(Vec2(0.0f, 0.0f));
    m_swabIndicator->setVisible(false);
    m_swabIndicator->setScale(0.9f);
    m_swabIndicator->setRotation(-45.0f);
    m_swabIndicator->setOpacity(150);
    m_bench.stage.head->addChild(m_swabIndicator, kSwabIndicatorZ);
    m_swabIndicator->runAction(RepeatForever::create(
        Sequence::create({ScaleTo::create(0.2f, 1.1f), ScaleTo::create(0.2f, 0.9f)})));
}

bool HairTonic::grow(TouchableSprite* tonic) {
    const Vec2 point = convertPoint(tonic->getParent(), tonic->getPosition(), m_bench.stage.head);
    const SpriteList& patches = m_bench.blemishes.scalpPatchSprites();
    bool sprayed = false;
    for (int i = 0; i < int(patches.size()); ++i) {
        const bool under = patches[i]->boundingBox().containsPoint(point);
        const bool prepared = m_bench.blemishes.patchPrepared()[i];
        const bool done = m_bench.blemishes.patchDone()[i];
        if (!prepared && !done && under) {
            // Not wiped yet: the pulsing swab says what to do first.
            const engine::Size size = patches[i]->getContentSize();
            m_swabIndicator->setPosition(patches[i]->getPosition() + Vec2(0.5f * size.width, 0.5f * size.height));
            m_swabIndicator->setVisible(true);
            return sprayed;
        }
        if (!m_spraying && prepared && !done && m_bench.blemishes.patchStage()[i] <= 3 && under) {
            sprayPatch(tonic, i);
            sprayed = true;
        }
    }
    return sprayed;
}

void HairTonic::sprayPatch(TouchableSprite* tonic, int i) {
    using namespace engine;
    m_spraying = true;
    const int stage = m_bench.blemishes.advancePatch(i);
    Sprite* old = m_bench.blemishes.patchStageSprites()[i];
    old->runAction(Sequence::create({FadeTo::create(kStageFade, 0), CallFunc::create(&m_bench.scene, [this] { m_spraying = false; })}));
    Sprite* next = pictureSprite(m_bench.blemishes.patchStagePicture(i, stage));
    const engine::Size size = old->getContentSize();
    next->setPosition(Vec2(0.5f * size.width, 0.5f * size.height));
    old->addChild(next, 1 - stage);
    m_bench.blemishes.setPatchStageSprite(i, next);
    if (stage == Blemishes::kFinalPatchStage)
        next->runAction(Sequence::create({DelayTime::create(kStageFade), FadeOut::create(kStageFade)}));
    addParticles("yaoji.plist", tonic, -1, Vec2(0.5f * 74.0f, 0.5f * 175.0f));
    AudioEngine::instance().playEffect("penwu.mp3");
    showPicture(tonic, "shengfaye2.png");
    m_bench.scene.scheduleEvery("tonic idle", kTonicIdleInterval, [this] { showTonicIdle(); });
}

void HairTonic::released() { m_swabIndicator->setVisible(false); }

void HairTonic::showTonicIdle() { showPicture(m_bench.tray.tool(kTonic), "shengfaye1.png"); }

} // namespace face
