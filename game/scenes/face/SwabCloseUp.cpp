// The cotton swab: opening the scalp patch close-up, wiping the swelling away, closing it.

#include "game/scenes/face/SwabCloseUp.hpp"

#include "engine/audio/AudioEngine.hpp"
#include "game/core/dialogs/Sparkle.hpp"
#include "engine/core/actions/ActionManager.hpp"
#include "engine/core/actions/Actions.hpp"
#include "engine/nodes/Sprite.hpp"
#include "engine/core/scene/Layer.hpp"
#include "game/core/app/DesignBox.hpp"
#include "game/scenes/face/Blemishes.hpp"
#include "game/scenes/face/FaceNodes.hpp"
#include "game/scenes/face/FaceStage.hpp"
#include "game/scenes/face/PatientLook.hpp"
#include "game/scenes/face/ToolTray.hpp"
#include "game/toolkit/TouchableSprite.hpp"

#include <algorithm>

using engine::Sprite;
using engine::Vec2;

namespace face {

namespace {

// The fades run for this long in total, and a pause does not use it up: after 2 s of wiping and a
// break, 3 s more finish the swelling.
constexpr float kWipeTime = 5.0f; // total seconds of wiping that clear a swelling

// The point is in the sprite's own coordinates, so it suits the sprite's children, as the patient
// and the swelling are of the panel.
Vec2 centreOf(const Sprite* s) {
    const engine::Size size = s->getContentSize();
    return Vec2(0.5f * size.width, 0.5f * size.height);
}

// The pictures stand in order of patient id: id 3 reads index 2, tt_old.png. An id out of range,
// such as the initial 0 of m_patientId, counts as 1 and reads index 0, tt_boy1.png.
const char* closeUpPicture(int patientId) {
    static const char* const kPictures[] = {"tt_boy1.png", "tt_girl.png", "tt_old.png",
                                            "tt_boy2.png", "tt_xxg.png",  "tt_js.png"};
    return kPictures[(patientId >= kFirstPatient && patientId <= kLastPatient ? patientId : 1) - 1];
}

} // namespace

// The flag holds from openCloseUp() until closeUpClosed(), so no second patch can open while a
// panel is up, even while it fades in or out.
void SwabCloseUp::move(TouchableSprite* swab) {
    if (m_closeUpActive)
        wipeCloseUp(swab);
    else
        openCloseUp(swab);
}

void SwabCloseUp::openCloseUp(TouchableSprite* swab) {
    using namespace engine;
    // The patches are children of the head, so the swab's position has to be in head coordinates
    // before it is tested against their boxes.
    const Vec2 point = convertPoint(swab->getParent(), swab->getPosition(), m_bench.stage.head);
    const SpriteList& patches = m_bench.blemishes.scalpPatchSprites();
    // The first patch in list order wins where boxes overlap; if that one is already prepared, the
    // search does not go on to the next.
    auto hit = std::find_if(patches.begin(), patches.end(),
                            [&](const auto& patch) { return patch->boundingBox().containsPoint(point); });
    if (hit == patches.end())
        return;
    const int i = int(hit - patches.begin());
    m_closeUpPatch = i;
    if (m_bench.blemishes.patchPrepared()[i])
        return;
    m_closeUpActive = true;
    m_wipedPatch = *hit;
    // The clean scalp waits under the swelling (z 2) until the wiping uncovers it.
    Sprite* stage = pictureSprite(m_bench.blemishes.patchStagePicture(i, 1));
    stage->setAnchorPoint(Vec2(0.0f, 0.0f));
    stage->setPosition(m_wipedPatch->getPosition());
    m_bench.stage.head->addChild(stage, 1);
    m_bench.blemishes.setPatchStageSprite(i, stage);

    m_closeUpPanel = pictureSprite("tt_1.png");
    m_closeUpPanel->setPosition(Vec2(0.5f * DesignBox::kWidth, 0.45f * DesignBox::kHeight));
    m_closeUpPanel->setOpacity(0);
    m_bench.stage.deskLayer->addChild(m_closeUpPanel, 1);
    // Wiping has no effect during this fade, because wipeCloseUp() waits for the flag that
    // closeUpShown() sets.
    m_closeUpPanel->runAction(Sequence::create({FadeIn::create(0.2f), CallFunc::create(&m_bench.scene, [this] { closeUpShown(); })}));
    Sprite* patient = pictureSprite(closeUpPicture(m_patientId));
    patient->setPosition(centreOf(m_closeUpPanel));
    m_closeUpPanel->addChild(patient);
    m_closeUpSwelling = pictureSprite("tt_hz.png");
    m_closeUpSwelling->setPosition(centreOf(m_closeUpPanel));
    m_closeUpPanel->addChild(m_closeUpSwelling);
}

void SwabCloseUp::closeUpShown() {
    using namespace engine;
    m_swabHintShown = true;
    // The width scales both coordinates, so the hint runs along a diagonal, from 0.7 to 0.3 of the
    // width and back in 0.6 s.
    const float w = m_closeUpPanel->getContentSize().width;
    m_swabHint = pictureSprite("mianbang.png");
    m_swabHint->setAnchorPoint(Vec2(0.5f, 1.0f));
    m_swabHint->setPosition(Vec2(0.7f * w, 0.7f * w));
    m_swabHint->setOpacity(150);
    m_closeUpPanel->addChild(m_swabHint);
    m_swabHint->runAction(RepeatForever::create(Sequence::create(
        {MoveTo::create(0.3f, Vec2(0.3f * w, 0.3f * w)), MoveTo::create(0.3f, Vec2(0.7f * w, 0.7f * w))})));
}

void SwabCloseUp::wipeCloseUp(TouchableSprite* swab) {
    using namespace engine;
    // The panel is a child of the desk layer while the swab moves in the tray's coordinates, which
    // shift with the page.
    const Vec2 q = convertPoint(m_bench.stage.toolTray, swab->getPosition(), m_bench.stage.deskLayer);
    // Any point of the panel counts as wiping, not just the swelling. Leaving the panel pauses a
    // wipe that has begun, and coming back resumes it.
    if (!(m_swabHintShown && m_closeUpPanel->boundingBox().containsPoint(q))) {
        if (m_wipeStarted)
            pauseWipe();
        return;
    }
    m_swabHint->setVisible(false);
    // The fades are created once. Starting them again on each movement would give every one a
    // fresh five seconds, so later movements just resume them.
    if (!m_wipeStarted) {
        m_wipeStarted = true;
        engine::AudioEngine::instance().playEffect("swab.wav");
        m_closeUpSwelling->stopAllActions();
        m_closeUpSwelling->runAction(Sequence::create({FadeTo::create(kWipeTime, 0), CallFunc::create(&m_bench.scene, [this] { swellingGone(); })}));
        m_wipedPatch->stopAllActions();
        // The patch on the head fades in step with the close-up's swelling, so the clean scalp
        // below it is uncovered by the time the panel closes.
        m_wipedPatch->runAction(FadeTo::create(kWipeTime, 0));
    } else {
        engine::Node::getActionManager()->resumeTarget(m_closeUpSwelling);
        engine::Node::getActionManager()->resumeTarget(m_wipedPatch.get());
    }
}

void SwabCloseUp::released() {
    if (m_closeUpActive && m_wipeStarted)
        pauseWipe();
}

// Both fades stop together; pausing one alone would let the patch and the close-up drift apart.
void SwabCloseUp::pauseWipe() {
    engine::ActionManager* actions = engine::Node::getActionManager();
    actions->pauseTarget(m_closeUpSwelling);
    if (m_wipedPatch)
        actions->pauseTarget(m_wipedPatch.get());
}

void SwabCloseUp::swellingGone() {
    using namespace engine;
    m_closeUpSwelling->stopAllActions();
    addParticles("pop.plist", m_bench.stage.deskLayer, 10, m_closeUpPanel->getPosition(), 0.8f);
    dialogs::Sparkle::burstAt(m_bench.stage.deskLayer, m_closeUpPanel->getPosition());
    m_bench.tray.dimHelpBubble();
    // The panel goes 0.4 s after the swelling: a 0.2 s wait for the burst, then 0.2 s of fading
    // and shrinking at once.
    m_closeUpPanel->runAction(Sequence::create(
        {DelayTime::create(0.2f), Spawn::create({FadeOut::create(0.2f), ScaleTo::create(0.2f, 0.2f)}),
         CallFunc::create(&m_bench.scene, [this] { closeUpClosed(); })}));
}

void SwabCloseUp::closeUpClosed() {
    using namespace engine;
    m_closeUpPanel->removeFromParentAndCleanup(true);
    // The swelling and the hint were children of the removed panel, and these plain pointers do
    // not keep them alive, so all three are cleared together.
    m_closeUpPanel = m_closeUpSwelling = m_swabHint = nullptr;
    m_closeUpActive = m_wipeStarted = m_swabHintShown = false;
    // This takes over from m_closeUpActive in the same step, leaving no gap in which neither flag
    // is set before arrivedHome().
    m_swabReturning = true;
    m_bench.blemishes.preparePatch(m_closeUpPatch);
    TouchableSprite* swab = m_bench.tray.tool(kSwab);
    // With touch off, the player cannot grab the swab in flight and pull it off its way home.
    swab->setTouchEnabled(false);
    swab->stopAllActions();
    swab->runAction(Sequence::create({MoveTo::create(0.3f, m_bench.tray.trayPosition(kSwab)), m_bench.tray.backHome()}));
}

} // namespace face
