// The inside view's tray of four tools, their drag protocol and sounds, the joystick and the view it moves.

#include "engine/actions/Actions.hpp"
#include "engine/audio/AudioEngine.hpp"
#include "engine/base/Log.hpp"
#include "engine/nodes/Sprite.hpp"
#include "engine/render/TextureCache.hpp"
#include "game/scenes/inside/CleanScene.hpp"
#include "game/scenes/inside/InsideNodes.hpp"
#include "game/toolkit/TQTouchableSprite.hpp"

#include <algorithm>
#include <cmath>

using engine::Vec2;
using inside::sizeScale;

namespace {

constexpr float W = 320.0f; // design box
constexpr float H = 480.0f;
constexpr int kToolZ = 5;
constexpr int kBeamZ = -1;
constexpr int kHelpZ = 7;
constexpr int kSlideHomeTag = 77; // the slide home, stopped when the tool is caught again
constexpr float kSlideHomeTime = 0.3f;
constexpr float kTopBand = 100.0f * sizeScale;
constexpr float kLampLift = 0.93f;    // of the lamp's own height
constexpr float kSuctionLift = 0.86f; // of the tube's own height
constexpr float kLaserRepeat = 1.5f;
constexpr float kSuctionRepeat = 3.0f;
constexpr float kSprayRepeat = 0.8f;
constexpr float kJoystickRepeat = 1.5f;
constexpr float kViewStep = 6.0f * sizeScale; // points per frame and axis
constexpr float kLensMargin = 5.0f * sizeScale;

} // namespace

// --- tray -------------------------------------------------------------------------------

void CleanScene::initTool() {
    m_pViewMask = inside::pictureSprite("kuijing2.png");
    m_pViewMask->setPosition(Vec2(W * 0.5f, H * 0.5f));
    m_pToolLayer->addChild(m_pViewMask);

    TQTouchableSprite* lamp = m_tools[kLamp] = createTool("ziwaideng2.png", Vec2(0.615f, 1.0f));
    const float lampY = lamp ? 0.15f * lamp->getContentSize().height : 0.0f;
    if (lamp) {
        lamp->setPosition(Vec2(0.15f * W, lampY));
        m_pBeam = inside::pictureSprite("ziwaideng2_1.png");
        m_pBeam->setAnchorPoint(Vec2(0.5f, 0.0f));
        m_pBeam->setPosition(Vec2(0.5f * lamp->getContentSize().width, 0.97f * lamp->getContentSize().height));
        lamp->addChild(m_pBeam, kBeamZ);
        m_pBeam->setVisible(false);
    }
    if (TQTouchableSprite* tube = m_tools[kOintment] = createTool("yaogao2.png", Vec2(0.5f, 1.0f)))
        tube->setPosition(Vec2(0.33f * W, lampY));
    if (TQTouchableSprite* can = m_tools[kInsecticide] = createTool("shachong1.png", Vec2(0.0f, 0.89f)))
        can->setPosition(Vec2(0.46f * W, lampY - 0.13f * can->getContentSize().height));
    if (TQTouchableSprite* suction = m_tools[kSuction] = createTool("xiguan1.png", Vec2(1.0f, 0.945f)))
        suction->setPosition(Vec2(0.92f * W, lampY - 0.055f * suction->getContentSize().height));
    for (int i = 0; i < kToolCount; ++i)
        if (m_tools[i])
            m_homePositions[i] = m_tools[i]->getPosition();
    createHelpPictures();
}

TQTouchableSprite* CleanScene::createTool(const char* picture, const Vec2& anchor) {
    TQTouchableSprite* tool = TQTouchableSprite::spriteWithFileName(picture);
    if (!tool) {
        engine::log("INSIDE", "no tool: '%s' could not be loaded", picture);
        return nullptr;
    }
    tool->setAnchorPoint(anchor);
    m_pToolLayer->addChild(tool, kToolZ);
    tool->setDelegate(this);
    tool->setTouchEnabled(true);
    return tool;
}

void CleanScene::createHelpPictures() {
    // Made in this order; they share the joystick's corner, one z-order above it.
    const std::pair<Tool, const char*> helps[] = {
        {kSuction, "help_15.png"}, {kLamp, "help_14.png"}, {kOintment, "help_16.png"}, {kInsecticide, "help_17.png"}};
    for (const auto& [which, picture] : helps) {
        engine::Sprite* help = inside::pictureSprite(picture);
        help->setVisible(false);
        m_pTopLayer->addChild(help, kHelpZ);
        const engine::Size size = help->getContentSize();
        help->setPosition(Vec2(W - size.width * 0.5f, H - kTopBand - size.height * 0.5f));
        m_helpPictures[which] = help;
    }
}

bool CleanScene::isTrayTool(const TQTouchableSprite* sprite) const {
    return sprite && std::find(m_tools.begin(), m_tools.end(), sprite) != m_tools.end();
}

void CleanScene::showHelp(Tool which, bool shown) {
    if (m_helpPictures[which])
        m_helpPictures[which]->setVisible(shown);
}

void CleanScene::TopToolMoveInOut(bool show) {
    if (m_pJoystickBase)
        m_pJoystickBase->setVisible(show);
}

// --- drag protocol ------------------------------------------------------------------------

void CleanScene::didStartMovingSprite(TQTouchableSprite* tool) {
    m_pCurrentTool = tool;
    tool->stopActionByTag(kSlideHomeTag);
    if (isTrayTool(tool))
        TopToolMoveInOut(false);
    pickUp(tool);
}

void CleanScene::pickUp(TQTouchableSprite* tool) {
    engine::AudioEngine& audio = engine::AudioEngine::instance();
    if (tool == m_tools[kLamp]) {
        m_pBeam->setVisible(true);
        m_soundId = audio.playEffect("laser.mp3");
        schedule(schedule_selector(CleanScene::soundLaserSchedule), kLaserRepeat);
        showHelp(kLamp, true);
    } else if (tool == m_tools[kSuction]) {
        m_soundId = audio.playEffect("shui.mp3");
        schedule(schedule_selector(CleanScene::soundXiGuanSchedule), kSuctionRepeat);
        showHelp(kSuction, true);
    } else if (tool == m_tools[kOintment]) {
        showHelp(kOintment, true);
    } else if (tool == m_tools[kInsecticide]) {
        showHelp(kInsecticide, true);
        playShaChongParticle();
        schedule(schedule_selector(CleanScene::playShaChongParticle), kSprayRepeat);
        if (engine::Action* animation = shaChongJIAction())
            tool->runAction(animation);
    } else if (tool == m_pKnob) {
        m_soundId = audio.playEffect("machine1.mp3");
        schedule(schedule_selector(CleanScene::soundYaoganSchedule), kJoystickRepeat);
    }
}

void CleanScene::didMoveSprite(TQTouchableSprite* tool) {
    checkPosition(tool);
    // With two fingers only the tool picked up last treats.
    if (tool != m_pCurrentTool)
        return;
    if (tool == m_pKnob)
        limitKnob();
    else if (tool == m_tools[kLamp])
        doWithJiGuangBi();
    else if (tool == m_tools[kSuction])
        doWithXiGuan();
    else if (tool == m_tools[kOintment])
        doWithChuangShangYao();
    else if (tool == m_tools[kInsecticide])
        doWithShaChongJi();
}

void CleanScene::checkPosition(TQTouchableSprite* tool) {
    float share = 0.0f;
    if (tool == m_tools[kLamp])
        share = kLampLift;
    else if (tool == m_tools[kSuction])
        share = kSuctionLift;
    else
        return;
    const float top = share * tool->getContentSize().height;
    if (tool->getPositionY() > top)
        tool->setPositionY(top);
}

void CleanScene::didEndMovingSprite(TQTouchableSprite* tool) {
    if (isTrayTool(tool))
        TopToolMoveInOut(true);
    putDown(tool);
}

void CleanScene::putDown(TQTouchableSprite* tool) {
    engine::AudioEngine& audio = engine::AudioEngine::instance();
    for (int i = 0; i < kToolCount; ++i) {
        if (tool != m_tools[i])
            continue;
        if (i == kLamp) {
            m_pBeam->setVisible(false);
            audio.stopEffect(m_soundId);
            unschedule(schedule_selector(CleanScene::soundLaserSchedule));
        } else if (i == kSuction) {
            audio.stopEffect(m_soundId);
            unschedule(schedule_selector(CleanScene::soundXiGuanSchedule));
        } else if (i == kInsecticide) {
            audio.stopEffect(m_soundId);
            unschedule(schedule_selector(CleanScene::playShaChongParticle));
            if (m_pCanAnimation) {
                tool->stopAction(m_pCanAnimation.get());
                m_pCanAnimation.reset();
            }
            if (engine::Texture2D* idle = engine::TextureCache::instance().addImage("shachong1.png"))
                tool->setTexture(idle);
        }
        showHelp(Tool(i), false);
        sendHome(tool, m_homePositions[i]);
        return;
    }
    if (tool == m_pKnob) {
        audio.stopEffect(m_soundId);
        unschedule(schedule_selector(CleanScene::soundYaoganSchedule));
        // The last accepted position stays as it was.
        const engine::Size base = m_pJoystickBase->getContentSize();
        sendHome(tool, Vec2(base.width * 0.5f, base.height * 0.5f));
    }
}

void CleanScene::sendHome(TQTouchableSprite* tool, const Vec2& home) {
    // Touch stays on: the tool can be caught again on its way.
    engine::Action* slide = engine::MoveTo::create(kSlideHomeTime, home);
    slide->setTag(kSlideHomeTag);
    tool->runAction(slide);
}

// --- sounds -----------------------------------------------------------------------------------

void CleanScene::soundLaserSchedule(float) { m_soundId = engine::AudioEngine::instance().playEffect("laser.mp3"); }

void CleanScene::soundXiGuanSchedule(float) { m_soundId = engine::AudioEngine::instance().playEffect("shui.mp3"); }

void CleanScene::soundYaoganSchedule(float) { m_soundId = engine::AudioEngine::instance().playEffect("machine1.mp3"); }

// --- joystick and view --------------------------------------------------------------------------

float CleanScene::knobRadius() const {
    if (!m_pJoystickBase || !m_pKnob)
        return 0.0f;
    return m_pJoystickBase->getContentSize().width * 0.5f - m_pKnob->getContentSize().width * 0.5f - 5.0f * sizeScale;
}

Vec2 CleanScene::baseCentreInWorld() const {
    const engine::Size base = m_pJoystickBase->getContentSize();
    return m_pJoystickBase->convertToWorldSpace(Vec2(base.width * 0.5f, base.height * 0.5f));
}

void CleanScene::limitKnob() {
    const Vec2 knob = m_pJoystickBase->convertToWorldSpace(m_pKnob->getPosition());
    const Vec2 offset = knob - baseCentreInWorld();
    // A move that leaves the circle is ignored: the knob does not slide along the edge.
    if (std::sqrt(offset.x * offset.x + offset.y * offset.y) <= knobRadius())
        m_lastKnobPosition = knob;
    m_pKnob->setPosition(m_pJoystickBase->convertToNodeSpace(m_lastKnobPosition));
}

void CleanScene::updateJingZiPosition(float) {
    if (!m_pKnob || !m_pLens)
        return;
    const Vec2 offset = m_pJoystickBase->convertToWorldSpace(m_pKnob->getPosition()) - baseCentreInWorld();
    const float half = knobRadius() * 0.5f;
    const auto step = [half](float d) { return d > half ? kViewStep : (d < -half ? -kViewStep : 0.0f); };
    const engine::Size lens = m_pLens->getContentSize();
    Vec2 p = m_pLens->getPosition() + Vec2(step(offset.x), step(offset.y));
    // (Written so a lens wider than the box cannot give an empty range.)
    p.x = std::max(kLensMargin + lens.width * 0.5f, std::min(p.x, W - (kLensMargin + lens.width * 0.5f)));
    p.y = std::max(kLensMargin + lens.height * 0.5f, std::min(p.y, H - (kTopBand + lens.height * 0.5f)));
    m_pLens->setPosition(p);
    const Vec2 world = convertToWorldSpace(p);
    m_pViewMask->setPosition(m_pToolLayer->convertToNodeSpace(world));
    m_pViewMaskCopy->setPosition(convertToNodeSpace(world));
}
