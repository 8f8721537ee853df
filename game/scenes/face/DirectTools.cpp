// Direct treatments: the eight tools that cure a blemish just by being dragged over it.
//
// The tool point is the tool's position in the head's space; a blemish's
// opacity says whether it has been treated (Blemishes).

#include "game/scenes/face/DirectTools.hpp"

#include "engine/core/actions/Actions.hpp"
#include "engine/audio/AudioEngine.hpp"
#include "game/core/dialogs/Sparkle.hpp"
#include "engine/nodes/LayerColor.hpp"
#include "engine/nodes/ParticleSystem.hpp"
#include "engine/nodes/Sprite.hpp"
#include "game/scenes/face/Blemishes.hpp"
#include "game/scenes/face/FaceNodes.hpp"
#include "game/scenes/face/FaceStage.hpp"
#include "game/scenes/face/ToolTray.hpp"
#include "game/toolkit/TouchableSprite.hpp"

#include <cstdio>

using engine::Sprite;
using engine::Vec2;

namespace face {

namespace {

constexpr float kLightFade = 0.2f;
constexpr float kBlemishFade = 0.5f;
constexpr std::uint8_t kMarkTreated = 250;    // forehead mark, pimple, scar
constexpr std::uint8_t kFreckleTreated = 240;
constexpr std::uint8_t kCoveredOrWashed = 254; // cut, dirt spot
constexpr float kNoseSprayTime = 0.5f;
constexpr float kSprayIdleInterval = 0.4f;
constexpr float kScarFadeIn = 0.8f;
constexpr float kBandAidRise = 0.5f;
constexpr float kWaterSoundInterval = 3.0f;
const engine::Color4B kHitBoxColour(200, 100, 155, 0);

// Opacity after n of the five nose sprays: 255, 204, 153, 101, 50, 0.
std::uint8_t noseLevel(int n) { return static_cast<std::uint8_t>((1.0 + n * (-0.2)) * 255.0); }

} // namespace

bool DirectTools::isDirectTool(int index) {
    switch (index) {
    case kLamp:
    case kSprayBottle:
    case kPimpleRemover:
    case kOintment:
    case kLaserPen:
    case kBandAid:
    case kHose:
    case kTowel: return true;
    default: return false;
    }
}

Vec2 DirectTools::toolPointInHead(const engine::Node* tool) const {
    return convertPoint(tool->getParent(), tool->getPosition(), m_bench.stage.head);
}

void DirectTools::decorate() {
    if (TouchableSprite* lamp = m_bench.tray.tool(kLamp)) {
        m_lampGlow = pictureSprite("hongwaideng1.png");
        const engine::Size glow = m_lampGlow->getContentSize();
        const float g = glow.width;
        m_lampGlow->setAnchorPoint(Vec2(0.5f, 0.0f));
        m_lampGlow->setPosition(Vec2(lamp->getContentSize().width - 0.43f * g, -0.6f * glow.height));
        m_lampGlow->setOpacity(0);
        lamp->addChild(m_lampGlow, -1);
        // The light's reach: every measure of it comes from the glow's width.
        m_lampHitBox = engine::LayerColor::create(kHitBoxColour, 0.7f * g, 0.4f * g);
        m_lampHitBox->setPosition(Vec2(0.15f * g, 0.15f * g));
        m_lampGlow->addChild(m_lampHitBox);
    }
    if (TouchableSprite* pen = m_bench.tray.tool(kLaserPen)) {
        m_laserDot = pictureSprite("jiguan2.png");
        m_laserDot->setPosition(Vec2(0.5f * 42.0f, 0.5f * 864.0f));
        m_laserDot->setVisible(false);
        pen->addChild(m_laserDot);
        m_laserBeam = pictureSprite("jiguan3.png");
        m_laserBeam->setAnchorPoint(Vec2(0.5f, 1.0f));
        const engine::Size size = pen->getContentSize();
        // The beam's position is its tip, the burning point.
        m_laserBeam->setPosition(Vec2(0.49f * size.width, 0.99f * size.height + m_laserBeam->getContentSize().height));
        m_laserBeam->setOpacity(0);
        pen->addChild(m_laserBeam, -1);
    }
    if (TouchableSprite* hose = m_bench.tray.tool(kHose)) {
        // Only the gun's grip, the left half, picks the hose up.
        const engine::Size size = hose->getContentSize();
        hose->setRect(engine::Rect(0.0f, 0.0f, 0.5f * size.width, size.height));
    }
}

bool DirectTools::pickUp(TouchableSprite* tool, int index) {
    switch (index) {
    case kLamp: lampLight(true); return true;
    case kLaserPen: laserLight(true); return true;
    case kHose: waterOn(tool); return true;
    default: return false;
    }
}

bool DirectTools::move(TouchableSprite* tool, int index) {
    switch (index) {
    case kLamp: fadeForeheadMarks(); break;
    case kSprayBottle: return sprayNose(tool);
    case kPimpleRemover: popPimples(tool); break;
    case kOintment: healScars(tool); break;
    case kLaserPen: burnFreckle(tool); break;
    case kBandAid: coverCuts(tool); break;
    case kHose: washDirt(tool); break;
    case kTowel: dryWaterDrops(tool); break;
    default: break;
    }
    return false;
}

void DirectTools::release(int index, bool sceneBusy) {
    switch (index) {
    case kLamp: lampLight(false); break;
    case kSprayBottle: resetSprayBottle(); break;
    case kLaserPen: laserLight(false); break;
    case kHose:
        if (!sceneBusy)
            waterOff();
        break;
    default: break;
    }
}

void DirectTools::hoseHome() {
    // Released while a procedure was busy, the hose kept its water running; it stops at home.
    if (m_waterOn)
        waterOff();
}

// --- lamp: forehead marks ------------------------------------------------------

void DirectTools::lampLight(bool on) {
    if (on)
        engine::AudioEngine::instance().playEffect("lamp.wav");
    m_lampGlow->stopAllActions();
    m_lampGlow->runAction(on ? static_cast<engine::Action*>(engine::FadeIn::create(kLightFade))
                             : engine::FadeOut::create(kLightFade));
}

void DirectTools::fadeForeheadMarks() {
    const Vec2 p = convertPoint(m_lampGlow, m_lampHitBox->getPosition(), m_bench.stage.head);
    const float g = m_lampGlow->getContentSize().width;
    const engine::Rect light(p.x - 0.35f * g, p.y - 0.2f * g, 0.7f * g, 0.4f * g);
    for (const auto& mark : m_bench.blemishes.foreheadMarkSprites()) {
        if (Blemishes::untreatedMark(mark) && mark->boundingBox().intersectsRect(light)) {
            mark->setOpacity(kMarkTreated);
            mark->runAction(engine::FadeOut::create(kBlemishFade));
        }
    }
}

// --- laser pen: freckles -----------------------------------------------------------

void DirectTools::laserLight(bool on) {
    m_laserDot->setVisible(on);
    m_laserBeam->stopAllActions();
    m_laserBeam->runAction(on ? static_cast<engine::Action*>(engine::FadeIn::create(kLightFade))
                              : engine::FadeOut::create(kLightFade));
}

void DirectTools::burnFreckle(TouchableSprite* pen) {
    const Vec2 tip = convertPoint(pen, m_laserBeam->getPosition(), m_bench.stage.head);
    for (const auto& freckle : m_bench.blemishes.freckleSprites()) {
        if (Blemishes::untreatedMark(freckle) && freckle->boundingBox().containsPoint(tip)) {
            freckle->setOpacity(kFreckleTreated);
            freckle->runAction(engine::FadeTo::create(kBlemishFade, 0));
            addParticles("smoke.plist", m_bench.stage.head, 5, freckle->getPosition());
            engine::AudioEngine::instance().playEffect("burn.mp3");
            dialogs::Sparkle::burstAt(m_bench.stage.head, freckle->getPosition());
            return; // one freckle per movement
        }
    }
}

// --- spray bottle: red nose ------------------------------------------------------------

bool DirectTools::sprayNose(TouchableSprite* bottle) {
    Sprite* nose = m_bench.blemishes.redNoseSprite();
    if (m_bench.blemishes.noseSprayCount() >= Blemishes::kMaxNoseSprays || m_noseSpraying || !nose ||
        !nose->boundingBox().containsPoint(toolPointInHead(bottle)))
        return false;
    const int sprays = m_bench.blemishes.countNoseSpray();
    m_noseSpraying = true;
    nose->stopAllActions();
    nose->setOpacity(noseLevel(sprays - 1));
    nose->runAction(engine::Sequence::create(
        {engine::FadeTo::create(kNoseSprayTime, noseLevel(sprays)), engine::CallFunc::create(&m_bench.scene, [this] { m_noseSpraying = false; })}));
    addParticles("yaoji.plist", bottle, -1, Vec2(0.5f * 113.0f, 0.5f * 139.0f));
    engine::AudioEngine::instance().playEffect("penwu.mp3");
    showPicture(bottle, "penhu2.png");
    m_bench.scene.scheduleEvery(kSprayIdleTimer, kSprayIdleInterval, [this] { showSprayBottleIdle(); });
    return true;
}

void DirectTools::showSprayBottleIdle() { showPicture(m_bench.tray.tool(kSprayBottle), "penhu1.png"); }

void DirectTools::resetSprayBottle() {
    TouchableSprite* bottle = m_bench.tray.tool(kSprayBottle);
    showPicture(bottle, "penhu1.png");
    bottle->removeAllChildrenWithCleanup(true);
    m_bench.scene.unschedule(kSprayIdleTimer);
}

// --- pimple remover and ointment -----------------------------------------------------------

void DirectTools::popPimples(TouchableSprite* remover) {
    using namespace engine;
    const Vec2 point = toolPointInHead(remover);
    for (const auto& pimple : m_bench.blemishes.pimpleSprites()) {
        if (!Blemishes::untreatedMark(pimple) || !pimple->boundingBox().containsPoint(point))
            continue;
        pimple->setOpacity(kMarkTreated);
        char picture[32];
        std::snprintf(picture, sizeof picture, "dd_%dbh.png", randomBelow(2) + 1);
        Sprite* scar = pictureSprite(picture);
        scar->setPosition(pimple->getPosition());
        scar->setOpacity(0);
        m_bench.stage.head->addChild(scar, 0);
        m_bench.blemishes.addScar(scar);
        pimple->runAction(Sequence::create(
            {ScaleTo::create(0.3f, 1.2f), Spawn::create({ScaleTo::create(0.5f, 0.0f), FadeOut::create(0.5f)})}));
        scar->runAction(FadeIn::create(kScarFadeIn));
    }
}

void DirectTools::healScars(TouchableSprite* ointment) {
    using namespace engine;
    const Vec2 point = toolPointInHead(ointment);
    // A fresh scar is still fading in (opacity <= 250) and cannot be treated yet.
    for (const auto& scar : m_bench.blemishes.scarSprites()) {
        if (!Blemishes::untreatedMark(scar) || !scar->boundingBox().containsPoint(point))
            continue;
        scar->stopAllActions();
        scar->setOpacity(kMarkTreated);
        engine::AudioEngine::instance().playEffect("ointment.wav");
        dialogs::Sparkle::burstAt(m_bench.stage.head, scar->getPosition());
        scar->runAction(Sequence::create({DelayTime::create(1.0f), FadeOut::create(2.0f)}));
        Sprite* dab = pictureSprite("yao1.png");
        dab->setPosition(scar->getPosition());
        dab->setRotation(float(randomBelow(90)));
        m_bench.stage.head->addChild(dab, 2);
        dab->runAction(Sequence::create({DelayTime::create(0.8f), FadeOut::create(2.0f)}));
    }
}

// --- band-aid: cuts ---------------------------------------------------------------------------

void DirectTools::coverCuts(TouchableSprite* bandAid) {
    using namespace engine;
    const Vec2 point = toolPointInHead(bandAid);
    for (const auto& cut : m_bench.blemishes.cutSprites()) {
        if (!Blemishes::untreatedSpot(cut) || !cut->boundingBox().containsPoint(point))
            continue;
        m_bandAidRising = true;
        cut->setOpacity(kCoveredOrWashed);
        engine::AudioEngine::instance().playEffect("bandaid.wav");
        dialogs::Sparkle::burstAt(m_bench.stage.head, cut->getPosition());
        bandAid->setTouchEnabled(false);
        // A fresh band-aid rises from below into the tray.
        const Vec2 tray = m_bench.tray.trayPosition(kBandAid);
        bandAid->setPosition(Vec2(tray.x, -bandAid->getContentSize().height));
        bandAid->runAction(Sequence::create({MoveTo::create(kBandAidRise, tray), CallFuncN::create(&m_bench.scene, [this](Node* risen) { bandAidRisen(risen); })}));
        Sprite* plaster = pictureSprite("chuangketie.png");
        plaster->setPosition(cut->getPosition());
        m_bench.stage.head->addChild(plaster, 2);
        plaster->runAction(Sequence::create({RotateTo::create(0.2f, cut->getRotation()), ScaleTo::create(0.3f, 0.65f)}));
        m_bench.tray.fadeHelpBubble();
    }
}

void DirectTools::bandAidRisen(engine::Node* node) {
    if (auto* bandAid = dynamic_cast<TouchableSprite*>(node))
        bandAid->setTouchEnabled(true);
    m_bandAidRising = false;
    m_bench.tray.showArrows(true, true);
}

// --- water hose and towel ------------------------------------------------------------------------

void DirectTools::waterOn(TouchableSprite* hose) {
    // A water still running from an earlier pick-up goes first: only the newest hit box counts.
    if (m_waterOn)
        waterOff();
    m_waterParticle = addParticles("shuiguan_water.plist", hose, -1, Vec2(0.5f * 21.0f, 0.5f * 902.0f));
    const float g = m_lampGlow->getContentSize().width;
    const engine::Size size = hose->getContentSize();
    m_waterHitBox = engine::LayerColor::create(kHitBoxColour, 0.7f * g, 0.4f * g);
    m_waterHitBox->setPosition(Vec2(-0.45f * size.width, 0.97f * size.height));
    hose->addChild(m_waterHitBox);
    m_waterOn = true;
    playHoseSound();
    m_bench.scene.scheduleEvery(kWaterSoundTimer, kWaterSoundInterval, [this] { playHoseSound(); });
}

void DirectTools::waterOff() {
    if (m_waterParticle && m_waterParticle->getParent())
        m_waterParticle->removeFromParentAndCleanup(true);
    m_waterParticle.reset();
    if (m_waterHitBox && m_waterHitBox->getParent())
        m_waterHitBox->removeFromParentAndCleanup(true);
    m_waterHitBox.reset();
    m_bench.scene.unschedule(kWaterSoundTimer);
    if (m_waterSoundId != 0)
        engine::AudioEngine::instance().stopEffect(m_waterSoundId);
    m_waterSoundId = 0;
    m_waterOn = false;
}

void DirectTools::playHoseSound() { m_waterSoundId = engine::AudioEngine::instance().playEffect("shui.mp3"); }

void DirectTools::washDirt(TouchableSprite* hose) {
    using namespace engine;
    if (!m_waterHitBox)
        return;
    const Rect box = m_waterHitBox->boundingBox();
    for (const auto& spot : m_bench.blemishes.dirtSprites()) {
        if (!Blemishes::untreatedSpot(spot) || !box.containsPoint(convertPoint(m_bench.stage.head, spot->getPosition(), hose)))
            continue;
        spot->setOpacity(kCoveredOrWashed);
        spot->runAction(Spawn::create(
            {MoveBy::create(0.5f, Vec2(0.0f, -0.1f * hose->getContentSize().height)), FadeOut::create(1.0f)}));
        wetSideUnder(hose);
    }
}

void DirectTools::wetSideUnder(TouchableSprite* hose) {
    const Vec2 at = toolPointInHead(hose);
    const int side = at.x > 0.5f * m_bench.stage.head->getContentSize().width ? 1 : 0;
    const SpriteList& drops = m_bench.blemishes.waterDropSprites();
    if (m_bench.blemishes.waterDropWet()[side] || side >= int(drops.size()))
        return;
    m_bench.blemishes.setWet(side, true);
    Sprite* drop = drops[side];
    drop->stopAllActions();
    drop->runAction(engine::FadeIn::create(0.5f));
}

void DirectTools::dryWaterDrops(TouchableSprite* towel) {
    const Vec2 point = toolPointInHead(towel);
    const SpriteList& drops = m_bench.blemishes.waterDropSprites();
    for (std::size_t i = 0; i < drops.size() && i < m_bench.blemishes.waterDropWet().size(); ++i) {
        Sprite* drop = drops[i];
        if (!m_bench.blemishes.waterDropWet()[i] || !drop->boundingBox().containsPoint(point))
            continue;
        m_bench.blemishes.setWet(int(i), false);
        drop->runAction(engine::Sequence::create({engine::FadeOut::create(0.5f), engine::CallFuncN::create(&m_bench.scene, [](engine::Node* dried) { dropDried(dried); })}));
    }
}

void DirectTools::dropDried(engine::Node* node) { node->setOpacity(0); }

} // namespace face
