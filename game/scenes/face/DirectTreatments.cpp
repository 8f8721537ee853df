// Direct treatments: the eight tools that cure a blemish just by being dragged over it.
//
// A blemish's opacity records its treatment: untreated sprites are fully
// opaque, and a rule lowers the opacity the moment it starts, so nothing is
// treated twice.

#include "engine/actions/Actions.hpp"
#include "engine/audio/AudioEngine.hpp"
#include "engine/nodes/LayerColor.hpp"
#include "engine/nodes/ParticleSystem.hpp"
#include "engine/nodes/Sprite.hpp"
#include "game/scenes/face/FaceNodes.hpp"
#include "game/scenes/face/MainOperateScene.hpp"
#include "game/toolkit/TQTouchableSprite.hpp"

#include <cstdio>

using engine::Sprite;
using engine::Vec2;

namespace {

// Carries out the scene's drag treatments: it converts the tool's point into the space of the
// blemishes, finds those still untreated there, lowers their opacity and starts the actions that
// make them disappear. Some treatments feed another: popped pimples leave scars for the ointment,
// and washed dirt wets a cheek for the towel. Sprays, the band-aid and the water last longer than
// one movement, so they set scene members that a callback or a matching off method clears later.
// The lamp, laser and hose methods use decoration nodes without a null test, so those nodes must
// exist beforehand.
constexpr float kLightFade = 0.2f;
constexpr float kBlemishFade = 0.5f;
constexpr std::uint8_t kMarkTreated = 250;    // forehead mark, pimple, scar
// Any value up to 250 would count as treated for untreatedMark(); this one makes the freckle's
// fade begin a little lower.
constexpr std::uint8_t kFreckleTreated = 240;
constexpr std::uint8_t kUntreated = 255;      // cut, dirt spot: exactly this
// Differs from kUntreated by one step, which the exact comparison for cuts and dirt already takes
// as treated, while the eye sees no jump.
constexpr std::uint8_t kCoveredOrWashed = 254;
constexpr int kMaxNoseSprays = 5;
constexpr float kNoseSprayTime = 0.5f;
constexpr float kSprayIdleInterval = 0.4f;
constexpr float kScarFadeIn = 0.8f;
constexpr float kBandAidRise = 0.5f;
constexpr float kWaterSoundInterval = 3.0f;
const engine::Color4B kHitBoxColour(200, 100, 155, 0);

// The comparison is strict: 251 is still untreated, 250 is not. A scar that is fading in therefore
// becomes treatable just before it reaches full opacity.
bool untreatedMark(const Sprite* s) { return s->getOpacity() > kMarkTreated; }

// Gives null when the effect cannot be created, and adds nothing to the parent then. Callers that
// keep the result, such as waterOn(), have to allow for that.
engine::ParticleSystem* addParticles(const char* plist, engine::Node* parent, int z, const Vec2& position) {
    engine::ParticleSystem* particles = engine::ParticleSystem::create(plist);
    if (!particles)
        return nullptr;
    // Lets a finite effect such as the smoke leave its parent by itself; callers that drop the
    // pointer rely on this.
    particles->setAutoRemoveOnFinish(true);
    particles->setPosition(position);
    parent->addChild(particles, z);
    return particles;
}

// Opacity after n of the five nose sprays: 255, 204, 153, 101, 50, 0.
std::uint8_t noseLevel(int n) { return static_cast<std::uint8_t>((1.0 + n * (-0.2)) * 255.0); }

} // namespace

// Goes through the tool's parent because that is the space its position is given in. The rules
// compare the result directly with boundingBox() of sprites on m_head.
Vec2 MainOperateScene::toolPointInHead(const engine::Node* tool) const {
    return face::convertPoint(tool->getParent(), tool->getPosition(), m_head);
}

// --- lamp: forehead marks ------------------------------------------------------

void MainOperateScene::lampLightOn() {
    // Ends a fade-out left from a release moments ago, which would pull the light down again while
    // this one raises it.
    m_lampGlow->stopAllActions();
    m_lampGlow->runAction(engine::FadeIn::create(kLightFade));
}

void MainOperateScene::lampLightOff() {
    m_lampGlow->stopAllActions();
    m_lampGlow->runAction(engine::FadeOut::create(kLightFade));
}

void MainOperateScene::fadeForeheadMarks() {
    // Measured from the hit box inside the glow, so the light's reach follows the lamp without
    // knowing the tool itself.
    const Vec2 p = face::convertPoint(m_lampGlow, m_lampHitBox->getPosition(), m_head);
    const float g = m_lampGlow->getContentSize().width;
    // Half the width and half the height are subtracted to centre the area on p: for g = 100 it
    // extends 35 to either side and 20 up and down.
    const engine::Rect light(p.x - 0.35f * g, p.y - 0.2f * g, 0.7f * g, 0.4f * g);
    for (const auto& mark : foreheadMarkSprites()) {
        if (untreatedMark(mark) && mark->boundingBox().intersectsRect(light)) {
            // The mark is taken out of the running before its fade starts; later movements during
            // the half second would otherwise restart the fade each time.
            mark->setOpacity(kMarkTreated);
            mark->runAction(engine::FadeOut::create(kBlemishFade));
        }
    }
}

// --- laser pen: freckles -----------------------------------------------------------

void MainOperateScene::laserLightOn() {
    // The dot switches at once, while the beam fades over kLightFade.
    m_laserDot->setVisible(true);
    m_laserBeam->stopAllActions();
    m_laserBeam->runAction(engine::FadeIn::create(kLightFade));
}

void MainOperateScene::laserLightOff() {
    m_laserDot->setVisible(false);
    m_laserBeam->stopAllActions();
    m_laserBeam->runAction(engine::FadeOut::create(kLightFade));
}

void MainOperateScene::burnFreckle(TQTouchableSprite* pen) {
    // Takes the beam's position as the burning point, converted from the pen's space because the
    // beam is placed relative to the pen.
    const Vec2 tip = face::convertPoint(pen, m_laserBeam->getPosition(), m_head);
    for (const auto& freckle : freckleSprites()) {
        if (untreatedMark(freckle) && freckle->boundingBox().containsPoint(tip)) {
            // Must happen before the return below, so that the next movement passes over this
            // freckle and can reach another one under the same tip.
            freckle->setOpacity(kFreckleTreated);
            freckle->runAction(engine::FadeTo::create(kBlemishFade, 0));
            addParticles("smoke.plist", m_head, 5, freckle->getPosition());
            engine::AudioEngine::instance().playEffect("burn.mp3");
            return; // one freckle per movement
        }
    }
}

// --- spray bottle: red nose ------------------------------------------------------------

void MainOperateScene::sprayNose(TQTouchableSprite* bottle) {
    // Tested from cheap to costly, with the null test ahead of the box. No state has changed yet
    // at the return, so a miss costs no spray.
    if (m_noseSprayCount >= kMaxNoseSprays || m_noseSpraying || !m_redNoseSprite ||
        !m_redNoseSprite->boundingBox().containsPoint(toolPointInHead(bottle)))
        return;
    m_lastActingTool = kSprayBottle;
    // Raised before the levels are worked out: for the first spray the count is 1, so the nose
    // goes from noseLevel(0) = 255 to noseLevel(1) = 204.
    ++m_noseSprayCount;
    // Holds off further sprays until penwuCallback(), which the sequence below calls after the
    // half-second fade.
    m_noseSpraying = true;
    m_redNoseSprite->stopAllActions();
    m_redNoseSprite->setOpacity(noseLevel(m_noseSprayCount - 1));
    m_redNoseSprite->runAction(engine::Sequence::create(
        {engine::FadeTo::create(kNoseSprayTime, noseLevel(m_noseSprayCount)),
         engine::CallFunc::create(this, callfunc_selector(MainOperateScene::penwuCallback))}));
    addParticles("yaoji.plist", bottle, -1, Vec2(0.5f * 113.0f, 0.5f * 139.0f));
    engine::AudioEngine::instance().playEffect("penwu.mp3");
    face::showPicture(bottle, "penhu2.png");
    // Brings the idle picture back after the spray picture has shown for about 0.4 s. The timer
    // goes on repeating, harmlessly setting the same picture, until resetSprayBottle() unschedules
    // it.
    schedule(schedule_selector(MainOperateScene::playPenwuParticle), kSprayIdleInterval);
}

// Only changes the picture; the spray's particles are started in sprayNose().
void MainOperateScene::playPenwuParticle(float) { face::showPicture(m_tools[kSprayBottle], "penhu1.png"); }

// Clears the tonic's flag along with the nose's, so the end of a nose spray also releases a tonic
// spray that is marked as running.
void MainOperateScene::penwuCallback() {
    m_noseSpraying = false;
    m_tonicSpraying = false;
}

void MainOperateScene::resetSprayBottle() {
    TQTouchableSprite* bottle = m_tools[kSprayBottle];
    face::showPicture(bottle, "penhu1.png");
    // The spray particles are children of the bottle and are taken off here. The nose keeps
    // fading, since its action runs on the nose sprite.
    bottle->removeAllChildrenWithCleanup(true);
    unschedule(schedule_selector(MainOperateScene::playPenwuParticle));
}

// --- pimple remover and ointment -----------------------------------------------------------

void MainOperateScene::popPimples(TQTouchableSprite* remover) {
    using namespace engine;
    // One point serves the whole loop, and there is no early return, so overlapping pimples pop
    // together.
    const Vec2 point = toolPointInHead(remover);
    for (const auto& pimple : m_pimpleSprites) {
        if (!untreatedMark(pimple) || !pimple->boundingBox().containsPoint(point))
            continue;
        pimple->setOpacity(kMarkTreated);
        char picture[32];
        std::snprintf(picture, sizeof picture, "dd_%dbh.png", face::randomBelow(2) + 1);
        Sprite* scar = face::pictureSprite(picture);
        scar->setPosition(pimple->getPosition());
        scar->setOpacity(0);
        m_head->addChild(scar, 0);
        // Appends to the scar list while the loop walks the pimple list, so the iteration stays
        // valid. From here on healScars() can find the scar.
        m_scarSprites.emplace_back(scar);
        // Grows to 1.2 in 0.3 s, then shrinks and fades together in 0.5 s; the scar's 0.8 s
        // fade-in covers the same span.
        pimple->runAction(Sequence::create(
            {ScaleTo::create(0.3f, 1.2f), Spawn::create({ScaleTo::create(0.5f, 0.0f), FadeOut::create(0.5f)})}));
        scar->runAction(FadeIn::create(kScarFadeIn));
    }
}

void MainOperateScene::healScars(TQTouchableSprite* ointment) {
    using namespace engine;
    const Vec2 point = toolPointInHead(ointment);
    // A fresh scar is still fading in (opacity <= 250) and cannot be treated yet.
    for (const auto& scar : m_scarSprites) {
        if (!untreatedMark(scar) || !scar->boundingBox().containsPoint(point))
            continue;
        // Needed for a scar treated at 251 to 254, whose fade-in has a last bit to run and would
        // carry it back over the limit.
        scar->stopAllActions();
        scar->setOpacity(kMarkTreated);
        scar->runAction(Sequence::create({DelayTime::create(1.0f), FadeOut::create(2.0f)}));
        Sprite* dab = face::pictureSprite("yao1.png");
        dab->setPosition(scar->getPosition());
        dab->setRotation(float(face::randomBelow(90)));
        // Drawn at z 2, above the scar, which popPimples() adds at z 0.
        m_head->addChild(dab, 2);
        // Begins fading 0.2 s before the scar does and, with the same 2.0 s fade, ends 0.2 s
        // before it.
        dab->runAction(Sequence::create({DelayTime::create(0.8f), FadeOut::create(2.0f)}));
    }
}

// --- band-aid: cuts ---------------------------------------------------------------------------

void MainOperateScene::coverCuts(TQTouchableSprite* bandAid) {
    using namespace engine;
    // Taken before the loop because the band-aid is moved to below the tray inside it; reading the
    // position again there would give the wrong place for the cuts that follow.
    const Vec2 point = toolPointInHead(bandAid);
    for (const auto& cut : m_cutSprites) {
        if (cut->getOpacity() != kUntreated || !cut->boundingBox().containsPoint(point))
            continue;
        // Set for the whole scene, not just for this tool, and cleared by chuangketieCanUsing()
        // once the band-aid has arrived.
        m_busy = true;
        cut->setOpacity(kCoveredOrWashed);
        // Stops the player from catching the band-aid on its way up, which would set the drag
        // against the running move.
        bandAid->setTouchEnabled(false);
        // A fresh band-aid rises from below into the tray.
        const Vec2 tray = m_trayPositions[kBandAid];
        bandAid->setPosition(Vec2(tray.x, -bandAid->getContentSize().height));
        bandAid->runAction(Sequence::create(
            {MoveTo::create(kBandAidRise, tray),
             CallFuncN::create(this, callfuncN_selector(MainOperateScene::chuangketieCanUsing))}));
        Sprite* plaster = face::pictureSprite("chuangketie.png");
        plaster->setPosition(cut->getPosition());
        m_head->addChild(plaster, 2);
        // Turns to the cut's own angle first, then shrinks to 0.65, ending with the band-aid's 0.5
        // s rise.
        plaster->runAction(Sequence::create({RotateTo::create(0.2f, cut->getRotation()), ScaleTo::create(0.3f, 0.65f)}));
        fadeHelpBubble();
    }
}

// Called by the rise's sequence with the band-aid as node. The cast guards only the touch switch;
// m_busy is released in either case.
void MainOperateScene::chuangketieCanUsing(engine::Node* node) {
    if (auto* bandAid = dynamic_cast<TQTouchableSprite*>(node))
        bandAid->setTouchEnabled(true);
    m_busy = false;
    showArrows(true, true);
}

// --- water hose and towel ------------------------------------------------------------------------

void MainOperateScene::waterOn(TQTouchableSprite* hose) {
    // A water still running from an earlier pick-up goes first: only the newest hit box counts.
    if (m_waterOn)
        waterOff();
    m_waterParticle = addParticles("shuiguan_water.plist", hose, -1, Vec2(0.5f * 21.0f, 0.5f * 902.0f));
    // The glow's width is the shared measure for the light's and the water's reach, so changing
    // the lamp's picture changes the hose's reach as well.
    const float g = m_lampGlow->getContentSize().width;
    const engine::Size size = hose->getContentSize();
    m_waterHitBox = engine::LayerColor::create(kHitBoxColour, 0.7f * g, 0.4f * g);
    m_waterHitBox->setPosition(Vec2(-0.45f * size.width, 0.97f * size.height));
    hose->addChild(m_waterHitBox);
    m_waterOn = true;
    playPneshuiSound();
    schedule(schedule_selector(MainOperateScene::playPneshuiSound), kWaterSoundInterval);
}

// Undoes everything waterOn() set up and leaves null references, a zero id and a false flag, so a
// second call does nothing further.
void MainOperateScene::waterOff() {
    if (m_waterParticle && m_waterParticle->getParent())
        m_waterParticle->removeFromParentAndCleanup(true);
    m_waterParticle.reset();
    if (m_waterHitBox && m_waterHitBox->getParent())
        m_waterHitBox->removeFromParentAndCleanup(true);
    m_waterHitBox.reset();
    // Comes before stopEffect(), so that the timer cannot start the sound anew after it has been
    // silenced.
    unschedule(schedule_selector(MainOperateScene::playPneshuiSound));
    if (m_waterSoundId != 0)
        engine::AudioEngine::instance().stopEffect(m_waterSoundId);
    m_waterSoundId = 0;
    m_waterOn = false;
}

// Keeps the id of the latest playback for waterOff(); each repeat replaces the one before.
void MainOperateScene::playPneshuiSound(float) { m_waterSoundId = engine::AudioEngine::instance().playEffect("shui.mp3"); }

void MainOperateScene::washDirt(TQTouchableSprite* hose) {
    using namespace engine;
    // Without running water there is no hit box, and dragging the hose cleans nothing.
    if (!m_waterHitBox)
        return;
    const Rect box = m_waterHitBox->boundingBox();
    for (const auto& spot : m_dirtSprites) {
        // The spot is carried from head space into the hose's, where the hit box is placed. Its
        // position alone must fall inside the box.
        if (spot->getOpacity() != kUntreated || !box.containsPoint(face::convertPoint(m_head, spot->getPosition(), hose)))
            continue;
        spot->setOpacity(kCoveredOrWashed);
        spot->runAction(Spawn::create(
            {MoveBy::create(0.5f, Vec2(0.0f, -0.1f * hose->getContentSize().height)), FadeOut::create(1.0f)}));
        wetSideUnder(hose);
    }
}

void MainOperateScene::wetSideUnder(TQTouchableSprite* hose) {
    const Vec2 at = toolPointInHead(hose);
    // Picks the index shared by the drops and their wet flags: 1 beyond the middle of the head, 0
    // up to and including it.
    const int side = at.x > 0.5f * m_headSize.width ? 1 : 0;
    // An already wet side is left alone, so washing several spots there does not restart the
    // fade-in. The size test covers a list with fewer than two drops.
    if (m_waterDropWet[side] || side >= int(m_waterDropSprites.size()))
        return;
    m_waterDropWet[side] = true;
    Sprite* drop = m_waterDropSprites[side];
    // Cancels a drying fade that has not finished, including its callback, which would set the
    // newly wet drop to opacity 0.
    drop->stopAllActions();
    drop->runAction(engine::FadeIn::create(0.5f));
}

void MainOperateScene::dryWaterDrops(TQTouchableSprite* towel) {
    const Vec2 point = toolPointInHead(towel);
    for (std::size_t i = 0; i < m_waterDropSprites.size() && i < m_waterDropWet.size(); ++i) {
        Sprite* drop = m_waterDropSprites[i];
        if (!m_waterDropWet[i] || !drop->boundingBox().containsPoint(point))
            continue;
        // The flag changes at once while the drop is still visible, so the towel does not start a
        // second fade, and the hose may wet this side again immediately.
        m_waterDropWet[i] = false;
        drop->runAction(engine::Sequence::create(
            {engine::FadeOut::create(0.5f),
             engine::CallFuncN::create(this, callfuncN_selector(MainOperateScene::waterFadeOutCallback))}));
    }
}

// Runs after the towel's fade and fixes the drop at fully transparent, ready for the next fade-in.
void MainOperateScene::waterFadeOutCallback(engine::Node* node) { node->setOpacity(0); }
