// Staged procedures: the syringe, the cotton swab's close-up, the hair tonic and the tweezers.

#include "engine/actions/Actions.hpp"
#include "engine/audio/AudioEngine.hpp"
#include "engine/nodes/ParticleSystem.hpp"
#include "engine/nodes/Sprite.hpp"
#include "engine/ui/MenuItemImage.hpp"
#include "game/scenes/face/FaceNodes.hpp"
#include "game/scenes/face/MainOperateScene.hpp"
#include "game/scenes/face/PatientLook.hpp"
#include "game/toolkit/KVPopLayer.hpp"
#include "game/toolkit/KVUtilities.hpp"
#include "game/toolkit/TQShakeAccelerateSprite.hpp"
#include "game/toolkit/TQTouchableSprite.hpp"

#include <algorithm>
#include <cstdio>

using engine::Sprite;
using engine::Vec2;

namespace {

constexpr float W = 320.0f;
constexpr float H = 480.0f;
constexpr float kSettleTime = 0.2f;  // a tool moving onto its target, seconds
constexpr float kWipeTime = 5.0f;    // total seconds of wiping that clear a swelling
constexpr float kStageFade = 0.4f;   // one tonic spray
constexpr float kTonicIdleInterval = 0.3f;
// Reaching this stage marks a patch as done, and its picture then fades away instead of waiting
// for another spray.
constexpr int kFinalStage = 4;

// Adds a one-shot effect that takes itself off the parent when it finishes, so callers keep no
// pointer to it. If the plist cannot be loaded, nothing is added and the step goes on without the
// effect.
void addParticles(const char* plist, engine::Node* parent, int z, const Vec2& position, float scale = 1.0f) {
    if (engine::ParticleSystem* particles = engine::ParticleSystem::create(plist)) {
        particles->setAutoRemoveOnFinish(true);
        particles->setPosition(position);
        particles->setScale(scale);
        parent->addChild(particles, z);
    }
}

// The result is in the sprite's own space, so it suits children of that sprite and not its
// siblings.
engine::Vec2 centreOf(const Sprite* s) {
    const engine::Size size = s->getContentSize();
    return Vec2(0.5f * size.width, 0.5f * size.height);
}

// The pictures stand in patient id order, id 1 at index 0. An id outside the known range takes the
// first picture, the same fallback as patientLook, so the index stays within the table.
const char* closeUpPicture(int patientId) {
    static const char* const kPictures[] = {"tt_boy1.png", "tt_girl.png", "tt_old.png",
                                            "tt_boy2.png", "tt_xxg.png",  "tt_js.png"};
    return kPictures[(patientId >= face::kFirstPatient && patientId <= face::kLastPatient ? patientId : 1) - 1];
}

} // namespace

// --- syringe: pus blisters ---------------------------------------------------------------

void MainOperateScene::engageSyringe(TQTouchableSprite* syringe) {
    using namespace engine;
    // Blister boxes are in the head's space, so the tool's point has to be brought there before
    // the test. The first blister in the list that contains it wins.
    const Vec2 point = toolPointInHead(syringe);
    auto hit = std::find_if(m_blisterSprites.begin(), m_blisterSprites.end(),
                            [&](const auto& blister) { return blister->boundingBox().containsPoint(point); });
    if (hit == m_blisterSprites.end())
        return;
    m_lastActingTool = kSyringe;
    syringe->setTouchEnabled(false);
    // The syringe moves in the tray's space. Paging would slide the tray and carry the syringe off
    // its blister, so both arrows stay hidden until completeSyringe.
    showArrows(false, false);
    m_syringeEngaged = true;
    // Engaged but not settled: taps are ignored during the 0.2 s approach, and
    // toolMoveToTargetPCallbackZhenguan opens the way for them.
    m_syringeSettled = false;
    m_busy = true;
    m_targetBlister = *hit;
    const Vec2 target = face::convertPoint(m_head, m_targetBlister->getPosition(), m_toolTray);
    syringe->runAction(Sequence::create(
        {MoveTo::create(kSettleTime, target),
         CallFuncN::create(this, callfuncN_selector(MainOperateScene::toolMoveToTargetPCallbackZhenguan))}));
}

void MainOperateScene::toolMoveToTargetPCallbackZhenguan(engine::Node* node) {
    using namespace engine;
    if (toolIndex(node) != kSyringe)
        return;
    m_syringeSettled = true;
    // The arrow is placed in desk coordinates, one arrow width to the right of the syringe and
    // half the syringe's height below it. With a height of 120 at y 300, drop is 60: the arrow
    // starts at y 240, sinks to 180 and jumps back.
    const Vec2 p = face::convertPoint(m_toolTray, node->getPosition(), m_deskLayer);
    const float drop = 0.5f * node->getContentSize().height;
    // The arrow beside the syringe points down: press here.
    m_hintArrow->setRotation(180.0f);
    m_hintArrow->setVisible(true);
    // A tap merely hides the arrow, so the bob of an earlier blister may still be running. Without
    // this stop two endless moves would add up and the arrow would drift.
    m_hintArrow->stopAllActions();
    m_hintArrow->setOpacity(255);
    m_hintArrow->setPosition(Vec2(p.x + m_hintArrow->getContentSize().width, p.y - drop));
    m_hintArrow->runAction(RepeatForever::create(
        Sequence::create({MoveBy::create(0.5f, Vec2(0.0f, -drop)), MoveBy::create(0.0f, Vec2(0.0f, drop))})));
}

// Second half of the syringe's step: the drag has been switched off by engageSyringe, so the press
// is recognised here from the raw touch, compared in the tray's space where the syringe's box
// lies.
void MainOperateScene::tapEngagedSyringe(engine::TouchSet* touches) {
    using namespace engine;
    TQTouchableSprite* syringe = m_tools[kSyringe];
    const Vec2 point = KVUtilities::getLocationByTouchesInNode(touches, m_toolTray);
    // Only a syringe that has settled on its blister takes the tap, and only once.
    if (!m_syringeEngaged || !m_syringeSettled || !syringe->boundingBox().containsPoint(point))
        return;
    // Clearing this first makes a second tap fail the test above, while m_syringeEngaged stays set
    // until the syringe is home.
    m_syringeSettled = false;
    m_hintArrow->setVisible(false);
    face::showPicture(syringe, "zhenguan1.png");
    m_targetBlister->runAction(ScaleTo::create(0.2f, 0.0f));
    // The wait matches the blister's 0.2 s shrink, so the syringe leaves once the blister is gone.
    // It arrives invisible after another 0.3 s, and completeSyringe fades it back in.
    syringe->runAction(Sequence::create(
        {DelayTime::create(0.2f),
         Spawn::create({MoveTo::create(0.3f, m_trayPositions[kSyringe]), FadeOut::create(0.3f)}),
         CallFuncN::create(this, callfuncN_selector(MainOperateScene::toolBackDeskCallback))}));
}

// Undoes what engageSyringe locked: the engaged flag, the busy state and the hidden arrows. It
// then resets the syringe's picture and returns the face to neutral with a new blink timer.
void MainOperateScene::completeSyringe(TQTouchableSprite* syringe) {
    m_syringeEngaged = false;
    m_busy = false;
    showArrows(true, true);
    // The blister stays on the head at scale 0; it only leaves the list.
    std::erase(m_blisterSprites, m_targetBlister);
    face::showPicture(syringe, "zhenguan2.png");
    syringe->stopAllActions();
    syringe->runAction(engine::FadeIn::create(0.2f));
    stopAllAnimation();
    playZhengChangAction();
    fadeHelpBubble();
}

// --- cotton swab: the scalp patch close-up --------------------------------------------------------

std::string MainOperateScene::patchStagePicture(int patch, int stage) const {
    // One format per scalp patch, so patch must be 0 to 2. For the prefix "boy1", patch 1 at stage
    // 3 gives "boy1_bt1_3.png".
    static const char* const kFormats[] = {"_bt_%d.png", "_bt1_%d.png", "_bt2_%d.png"};
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, kFormats[patch], stage);
    char name[64];
    std::snprintf(name, sizeof name, "%s%s", face::patientLook(m_patientId).prefix, suffix);
    return name;
}

// Starts the wiping of an unprepared patch: puts the first stage picture on the head, then builds
// the enlarged panel on the desk layer. Wiping has to wait for the panel's fade-in, whose callback
// sets m_swabHintShown.
void MainOperateScene::openCloseUp(TQTouchableSprite* swab) {
    using namespace engine;
    const Vec2 point = toolPointInHead(swab);
    const SpriteList& patches = scalpPatchSprites();
    auto hit = std::find_if(patches.begin(), patches.end(),
                            [&](const auto& patch) { return patch->boundingBox().containsPoint(point); });
    if (hit == patches.end())
        return;
    const int i = int(hit - patches.begin());
    // Remembered for texiaoTipRemoveCallback, which marks this patch as prepared when the panel
    // closes.
    m_closeUpPatch = i;
    if (m_patchPrepared[i])
        return;
    m_closeUpActive = true;
    m_wipedPatch = *hit;
    // The clean scalp waits under the swelling (z 2) until the wiping uncovers it.
    Sprite* stage = face::pictureSprite(patchStagePicture(i, 1));
    stage->setAnchorPoint(Vec2(0.0f, 0.0f));
    stage->setPosition(m_wipedPatch->getPosition());
    m_head->addChild(stage, 1);
    // sprayPatch builds on this sprite, so a patch has to pass through here before the tonic can
    // work on it. growPatch ensures that through m_patchPrepared.
    m_patchStageSprites[i] = stage;

    m_closeUpPanel = face::pictureSprite("tt_1.png");
    m_closeUpPanel->setPosition(Vec2(0.5f * W, 0.45f * H));
    m_closeUpPanel->setOpacity(0);
    m_deskLayer->addChild(m_closeUpPanel, 1);
    m_closeUpPanel->runAction(Sequence::create(
        {FadeIn::create(0.2f), CallFuncN::create(this, callfuncN_selector(MainOperateScene::texiaoTipCallback))}));
    Sprite* patient = face::pictureSprite(closeUpPicture(m_patientId));
    patient->setPosition(centreOf(m_closeUpPanel));
    m_closeUpPanel->addChild(patient);
    m_closeUpSwelling = face::pictureSprite("tt_hz.png");
    m_closeUpSwelling->setPosition(centreOf(m_closeUpPanel));
    m_closeUpPanel->addChild(m_closeUpSwelling);
}

void MainOperateScene::texiaoTipCallback(engine::Node*) {
    using namespace engine;
    m_swabHintShown = true;
    const float w = m_closeUpPanel->getContentSize().width;
    m_swabHint = face::pictureSprite("mianbang.png");
    m_swabHint->setAnchorPoint(Vec2(0.5f, 1.0f));
    // Width serves for both coordinates, which makes the sweep a 45 degree diagonal. In a panel
    // 200 wide the hint runs between (140, 140) and (60, 60).
    m_swabHint->setPosition(Vec2(0.7f * w, 0.7f * w));
    m_swabHint->setOpacity(150);
    m_closeUpPanel->addChild(m_swabHint);
    m_swabHint->runAction(RepeatForever::create(Sequence::create(
        {MoveTo::create(0.3f, Vec2(0.3f * w, 0.3f * w)), MoveTo::create(0.3f, Vec2(0.7f * w, 0.7f * w))})));
}

// Turns the swab's position into wiping time: the fades run while the swab is over the panel and
// stand still while it is off. Two seconds of wiping, a break and three more seconds complete the
// 5 s.
void MainOperateScene::wipeCloseUp(TQTouchableSprite* swab) {
    using namespace engine;
    const Vec2 q = face::convertPoint(m_toolTray, swab->getPosition(), m_deskLayer);
    // The flag is tested first because it is cleared together with the panel pointer, so a closed
    // panel is not dereferenced. It also keeps wiping from starting before the panel has faded in.
    if (!(m_swabHintShown && m_closeUpPanel->boundingBox().containsPoint(q))) {
        if (m_wipeStarted)
            pauseWipe();
        return;
    }
    m_swabHint->setVisible(false);
    if (!m_wipeStarted) {
        m_wipeStarted = true;
        m_closeUpSwelling->stopAllActions();
        // The enlarged swelling and the patch on the head fade over the same time and are paused
        // and resumed together, so both are gone at the same moment. The sequence on the swelling
        // is the one that reports the end.
        m_closeUpSwelling->runAction(Sequence::create(
            {FadeTo::create(kWipeTime, 0),
             CallFuncN::create(this, callfuncN_selector(MainOperateScene::hongzhongRemove))}));
        m_wipedPatch->stopAllActions();
        m_wipedPatch->runAction(FadeTo::create(kWipeTime, 0));
    } else {
        getActionManager()->resumeTarget(m_closeUpSwelling);
        getActionManager()->resumeTarget(m_wipedPatch);
    }
}

void MainOperateScene::pauseWipe() {
    getActionManager()->pauseTarget(m_closeUpSwelling);
    if (m_wipedPatch)
        getActionManager()->pauseTarget(m_wipedPatch);
}

// The swelling has fully faded. The panel lingers 0.2 s under the particle burst, then shrinks and
// fades for 0.2 s before texiaoTipRemoveCallback removes it.
void MainOperateScene::hongzhongRemove(engine::Node*) {
    using namespace engine;
    m_closeUpSwelling->stopAllActions();
    addParticles("pop.plist", m_deskLayer, 10, m_closeUpPanel->getPosition(), 0.8f);
    m_helpBubble->stopAllActions();
    m_helpBubble->runAction(FadeTo::create(0.1f, 0));
    m_closeUpPanel->runAction(Sequence::create(
        {DelayTime::create(0.2f), Spawn::create({FadeOut::create(0.2f), ScaleTo::create(0.2f, 0.2f)}),
         CallFuncN::create(this, callfuncN_selector(MainOperateScene::texiaoTipRemoveCallback))}));
}

void MainOperateScene::texiaoTipRemoveCallback(engine::Node*) {
    using namespace engine;
    m_closeUpPanel->removeFromParentAndCleanup(true);
    // The swelling and the hint are children of the panel and leave with it, so all three pointers
    // are dropped at once, along with the flags that guard their use.
    m_closeUpPanel = m_closeUpSwelling = m_swabHint = nullptr;
    m_closeUpActive = m_wipeStarted = m_swabHintShown = false;
    m_swabReturning = true;
    // From here on growPatch sprays this patch instead of pointing at the swab.
    m_patchPrepared[m_closeUpPatch] = true;
    TQTouchableSprite* swab = m_tools[kSwab];
    // The swab may still be under the finger. Turning off its touches and stopping its actions
    // lets the 0.3 s trip home run undisturbed.
    swab->setTouchEnabled(false);
    swab->stopAllActions();
    swab->runAction(Sequence::create(
        {MoveTo::create(0.3f, m_trayPositions[kSwab]),
         CallFuncN::create(this, callfuncN_selector(MainOperateScene::toolBackDeskCallback))}));
}

// --- hair tonic: growing a prepared patch --------------------------------------------------------------

void MainOperateScene::growPatch(TQTouchableSprite* tonic) {
    const Vec2 point = toolPointInHead(tonic);
    const SpriteList& patches = scalpPatchSprites();
    for (int i = 0; i < int(patches.size()); ++i) {
        const bool under = patches[i]->boundingBox().containsPoint(point);
        if (!m_patchPrepared[i] && !m_patchDone[i] && under) {
            // Not wiped yet: the pulsing swab says what to do first.
            const engine::Size size = patches[i]->getContentSize();
            // A patch's position is treated as its lower-left corner, so half its size is added to
            // centre the hint. A 100 by 60 patch at (40, 200) puts it at (90, 230).
            m_swabIndicator->setPosition(patches[i]->getPosition() + Vec2(0.5f * size.width, 0.5f * size.height));
            m_swabIndicator->setVisible(true);
            return;
        }
        if (!m_tonicSpraying && m_patchPrepared[i] && !m_patchDone[i] && m_patchStage[i] <= 3 && under)
            sprayPatch(tonic, i);
    }
}

bool MainOperateScene::sprayPatch(TQTouchableSprite* tonic, int i) {
    using namespace engine;
    m_lastActingTool = kTonic;
    m_tonicSpraying = true;
    // The count goes up before the picture is chosen: a patch at stage 1 gets picture 2. Stage 4
    // sets the done flag at once, before the fades run, so no further spray can start on it.
    const int stage = ++m_patchStage[i];
    if (stage == kFinalStage)
        m_patchDone[i] = true;
    Sprite* old = m_patchStageSprites[i];
    // The end of this 0.4 s fade calls penwuCallback, which lets the tonic spray again. Until then
    // growPatch refuses, so stages cannot overlap.
    old->runAction(Sequence::create(
        {FadeTo::create(kStageFade, 0), CallFunc::create(this, callfunc_selector(MainOperateScene::penwuCallback))}));
    Sprite* next = face::pictureSprite(patchStagePicture(i, stage));
    next->setPosition(centreOf(old));
    // Each stage becomes a child of the one before it, so the sprites form a chain hanging from
    // the first stage picture. From stage 2 on the z order is negative, which draws the new
    // picture behind the old one and lets it emerge as that fades.
    old->addChild(next, 1 - stage);
    m_patchStageSprites[i] = next;
    if (stage == kFinalStage)
        next->runAction(Sequence::create({DelayTime::create(kStageFade), FadeOut::create(kStageFade)}));
    addParticles("yaoji.plist", tonic, -1, Vec2(0.5f * 74.0f, 0.5f * 175.0f));
    AudioEngine::instance().playEffect("penwu.mp3");
    face::showPicture(tonic, "shengfaye2.png");
    schedule(schedule_selector(MainOperateScene::playXifayeParticle), kTonicIdleInterval);
    return true;
}

void MainOperateScene::playXifayeParticle(float) { face::showPicture(m_tools[kTonic], "shengfaye1.png"); }

// --- tweezers: hairs -------------------------------------------------------------------------------------

void MainOperateScene::gripHair(TQTouchableSprite* tweezers) {
    using namespace engine;
    const Vec2 point = toolPointInHead(tweezers);
    auto hit = std::find_if(m_hairSprites.begin(), m_hairSprites.end(), [&](const auto& hair) {
        return hair->boundingBox().containsPoint(point) &&
               std::find(m_pulledHairs.begin(), m_pulledHairs.end(), hair) == m_pulledHairs.end();
    });
    if (hit == m_hairSprites.end())
        return;
    m_lastActingTool = kTweezers;
    tweezers->setTouchEnabled(false);
    tweezers->setVisible(false);
    m_heldHair = *hit;
    m_pulledHairs.push_back(m_heldHair);
    m_busy = true;

    m_shakeTweezers = TQShakeAccelerateSprite::spriteWithFileName("niezi2.png");
    if (!m_shakeTweezers) {
        // Without its stand-in the pull cannot happen: give the tweezers back rather than block the scene.
        m_busy = false;
        m_pulledHairs.pop_back();
        tweezers->setVisible(true);
        tweezers->setTouchEnabled(true);
        return;
    }
    m_shakeTweezers->setDelegate(this);
    // A shake ends the pull, so the sensor stays off until the hair hangs from the tweezers.
    // toolNieziMoveBottomBimaoCallback turns it on about 0.6 s later.
    m_shakeTweezers->setAccelerometerEnabled(false);
    m_shakeTweezers->setTouchEnabled(false);
    // With the anchor at the top centre, that point lands on the hair's position and is also the
    // pivot when the tweezers turn to the hair's angle.
    m_shakeTweezers->setAnchorPoint(Vec2(0.5f, 1.0f));
    m_shakeTweezers->setPosition(face::convertPoint(m_toolTray, tweezers->getPosition(), m_deskLayer));
    m_deskLayer->addChild(m_shakeTweezers, 2, kToolTagBase + kTweezers);
    const Vec2 root = face::convertPoint(m_head, m_heldHair->getPosition(), m_deskLayer);
    m_shakeTweezers->runAction(Sequence::create(
        {Spawn::create({MoveTo::create(kSettleTime, root), RotateTo::create(kSettleTime, m_heldHair->getRotation())}),
         CallFuncN::create(this, callfuncN_selector(MainOperateScene::toolNieziMoveTopBimaoCallback))}));
    showShakeHint();
}

void MainOperateScene::showShakeHint() {
    KVUI::KVPopLayer* hint = KVUI::KVPopLayer::create();
    if (!hint)
        return;
    // Until the shake, every touch lands on this layer and nothing else.
    hint->setIsSelfDismiss(false);
    m_popupLayer->addChild(hint);
    Sprite* shake = face::pictureSprite("tip1.png");
    shake->setPosition(Vec2(0.5f * W, 0.5f * H));
    hint->addChild(shake);
    bounceShakeTip(shake);
    Sprite* words = face::pictureSprite("tip2.png");
    // Leaves a gap of 0.3 of the shake picture's height above the words. The picture dips by 0.25
    // of its height while bouncing, so it stays clear of them. With heights 100 and 40 the words'
    // centre lies 100 below the picture's.
    const float below = 0.8f * shake->getContentSize().height + 0.5f * words->getContentSize().height;
    words->setPosition(Vec2(0.5f * W, shake->getPositionY() - below));
    hint->addChild(words);
}

// The three moves add up to zero (a quarter up, a half down, a quarter up), so each round ends
// where it began and can be restarted without drift. The loop ends when the hint is removed.
void MainOperateScene::bounceShakeTip(engine::Node* tip) {
    using namespace engine;
    const float h = tip->getContentSize().height;
    tip->runAction(Sequence::create(
        {MoveBy::create(0.25f, Vec2(0.0f, 0.25f * h)), MoveBy::create(0.5f, Vec2(0.0f, -0.5f * h)),
         MoveBy::create(0.25f, Vec2(0.0f, 0.25f * h)),
         CallFuncN::create(this, callfuncN_selector(MainOperateScene::baBimaoShakeActionCallBack))}));
}

void MainOperateScene::baBimaoShakeActionCallBack(engine::Node* node) { bounceShakeTip(node); }

// Tweezers and hair straighten together in 0.2 s. The hair's callback then swaps it for the
// hanging one, and the tweezers sink by a fifth of the hair's height before they start to listen
// for a shake.
void MainOperateScene::toolNieziMoveTopBimaoCallback(engine::Node*) {
    using namespace engine;
    face::showPicture(m_shakeTweezers, "niezi1.png");
    m_shakeTweezers->runAction(Sequence::create(
        {RotateTo::create(0.2f, 0.0f), MoveBy::create(0.2f, Vec2(0.0f, -0.2f * m_heldHair->getContentSize().height)),
         CallFunc::create(this, callfunc_selector(MainOperateScene::toolNieziMoveBottomBimaoCallback))}));
    m_heldHair->runAction(Sequence::create(
        {RotateTo::create(0.2f, 0.0f),
         CallFunc::create(this, callfunc_selector(MainOperateScene::toolNieziMoveDownCallback))}));
}

void MainOperateScene::toolNieziMoveDownCallback() {
    // The face's hair is swapped for one hanging from the tweezers.
    m_heldHair->setVisible(false);
    Sprite* hanging = face::pictureSprite("mao2.png");
    hanging->setAnchorPoint(Vec2(0.5f, 0.94f));
    // Converted into the tweezers' space so that the new hair appears where the old one was. As
    // their child it follows them from now on and is removed with them.
    hanging->setPosition(face::convertPoint(m_head, m_heldHair->getPosition(), m_shakeTweezers));
    m_shakeTweezers->addChild(hanging, -1);
}

void MainOperateScene::toolNieziMoveBottomBimaoCallback() { m_shakeTweezers->setAccelerometerEnabled(true); }

void MainOperateScene::startOrResumeShakeOutFlour(TQShakeAccelerateSprite* sprite) {
    using namespace engine;
    // Removes the hint layer that was catching the touches. The sensor is switched off next, so
    // continued shaking does not start a second trip home.
    m_popupLayer->removeAllChildrenWithCleanup(true);
    sprite->setAccelerometerEnabled(false);
    const int index = sprite->getTag() - kToolTagBase;
    if (index < 0 || index >= kToolCount)
        return;
    const Vec2 home = face::convertPoint(m_toolTray, m_trayPositions[index], m_deskLayer);
    sprite->runAction(Sequence::create(
        {MoveTo::create(kSettleTime, home),
         CallFuncN::create(this, callfuncN_selector(MainOperateScene::toolBackDeskCallback))}));
}

void MainOperateScene::returnTweezers(engine::Node*) {
    TQTouchableSprite* tweezers = m_tools[kTweezers];
    if (m_busy) {
        m_busy = false;
        tweezers->setVisible(true);
        tweezers->setPosition(m_trayPositions[kTweezers]);
        tweezers->setTouchEnabled(true);
        tweezers->setZOrder(1);
        if (m_shakeTweezers)
            m_shakeTweezers->removeFromParentAndCleanup(true);
        m_shakeTweezers = nullptr;
        fadeHelpBubble();
        showArrows(true, true);
        // The pull is over, so is the pain that began when the tweezers were picked up.
        stopAllAnimation();
        playZhengChangAction();
    } else {
        showArrows(true, true);
        tweezers->setTouchEnabled(true);
    }
    // Pulled hairs were merely hidden so far. They leave the hair list and the head here, and the
    // list of pulled ones is emptied after the loop that walks it.
    for (const auto& hair : m_pulledHairs) {
        std::erase(m_hairSprites, hair);
        hair->removeFromParentAndCleanup(true);
    }
    m_pulledHairs.clear();
}
