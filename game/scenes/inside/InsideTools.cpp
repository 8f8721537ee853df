// The inside view's tools: the tray, pick-up and release with their sounds, and what each tool treats.

#include "game/scenes/inside/InsideTools.hpp"

#include "engine/core/actions/Actions.hpp"
#include "engine/audio/AudioEngine.hpp"
#include "engine/base/Log.hpp"
#include "engine/nodes/ParticleSystem.hpp"
#include "engine/nodes/Sprite.hpp"
#include "engine/render/TextureCache.hpp"
#include "engine/core/scene/Layer.hpp"
#include "game/core/app/DesignBox.hpp"
#include "game/core/dialogs/Sparkle.hpp"
#include "game/scenes/inside/InsideBugs.hpp"
#include "game/scenes/inside/InsideContent.hpp"
#include "game/scenes/inside/InsideNodes.hpp"
#include "game/scenes/inside/StatefulSprite.hpp"
#include "game/toolkit/TouchableSprite.hpp"

#include <algorithm>

using engine::Rect;
using engine::Vec2;

namespace inside {

namespace {

constexpr float W = DesignBox::kWidth;
constexpr float H = DesignBox::kHeight;
constexpr int kToolZ = 5;
constexpr int kBeamZ = -1;
constexpr int kHelpZ = 7;
constexpr float kTopBand = 100.0f * sizeScale;
constexpr float kLampLift = 0.93f;    // of the lamp's own height
constexpr float kRestShowing = 0.45f; // of the lamp's own height, above the bottom edge at rest
constexpr float kSuctionLift = 0.86f; // of the tube's own height
constexpr float kLaserRepeat = 1.5f;
constexpr float kSuctionRepeat = 3.0f;
constexpr float kSprayRepeat = 0.8f;
constexpr float kBurnSpot = 0.822f; // of the beam's height, above its foot
constexpr float kBurnTime = 0.1f;
constexpr float kSuckTime = 0.3f;
constexpr float kSuckedScale = 0.3f;
constexpr float kSuctionReach = 140.0f * sizeScale; // to the right of the mouth
constexpr float kSuctionBand = 80.0f * sizeScale;
constexpr float kSprayReach = 140.0f * sizeScale; // to the left of the nozzle
constexpr float kSprayBand = 100.0f * sizeScale;
constexpr float kJumpShift = 4.0f * sizeScale;
constexpr float kJumpHeight = 30.0f * sizeScale;
constexpr float kJumpTime = 0.3f;
constexpr float kFallTime = 0.3f;
constexpr float kBlobGrowTime = 0.3f;
constexpr float kBlobRestTime = 5.0f;
constexpr float kHealFadeTime = 2.0f;
constexpr int kParticleZ = -1;
constexpr float kSprayTurn = 180.0f;
constexpr float kCanFrameTime = 0.05f;
/// The keys of the tools' timers on the owner, by tool (the ointment has none).
constexpr const char* kTimerKeys[kToolCount] = {"laser sound", "", "spray puff", "suction sound"};

} // namespace

// --- tray -------------------------------------------------------------------------------

void InsideTools::createTray(engine::Layer* toolLayer, engine::Layer* topLayer, TouchableSpriteDelegate* delegate) {
    // Each anchor puts the tool's position on its working point, which the treatments later read
    // through getPosition: the right edge near the top for the suction tube, the left edge near
    // the top for the can, the middle of the top edge for the ointment. Changing an anchor
    // therefore moves both the resting place and the area treated.
    TouchableSprite* lamp = m_tools[kLamp] = createTool(toolLayer, "ziwaideng2.png", Vec2(0.615f, 1.0f), delegate);
    // Enough of each tool above the bottom edge to tell the tools apart: the
    // lamp's top 45 % (its head and the start of the handle), the rest by it.
    // The edge is the window's: a layer raised off it leaves the tools there.
    const float bottomEdge = toolLayer->convertToNodeSpace(Vec2(0.0f, 0.0f)).y;
    // The lamp's anchor is on its top edge, so this height is where its top comes to lie: a lamp
    // 200 points high shows its upper 90. Without a lamp the line falls to the window's edge
    // itself and the other tools are placed from there.
    const float lampY = bottomEdge + (lamp ? kRestShowing * lamp->getContentSize().height : 0.0f);
    if (lamp) {
        lamp->setPosition(Vec2(0.15f * W, lampY));
        m_beam = pictureSprite("ziwaideng2_1.png");
        m_beam->setAnchorPoint(Vec2(0.5f, 0.0f));
        // The beam's anchor is the middle of its foot, so this point, just below the lamp's top,
        // is where the beam starts. As a child of the lamp it follows each drag without further
        // code.
        m_beam->setPosition(Vec2(0.5f * lamp->getContentSize().width, 0.97f * lamp->getContentSize().height));
        lamp->addChild(m_beam, kBeamZ);
        m_beam->setVisible(false);
    }
    if (TouchableSprite* tube = m_tools[kOintment] = createTool(toolLayer, "yaogao2.png", Vec2(0.5f, 1.0f), delegate))
        tube->setPosition(Vec2(0.33f * W, lampY));
    // The can's top ends up slightly under the lamp's: its anchor leaves 0.11 of its height above
    // the position, which itself is lowered by 0.13, so the top lies 0.02 of the can's height
    // below lampY.
    if (TouchableSprite* can = m_tools[kInsecticide] = createTool(toolLayer, "shachong1.png", Vec2(0.0f, 0.89f), delegate))
        can->setPosition(Vec2(0.46f * W, lampY - 0.13f * can->getContentSize().height));
    // Lowering the tube by 0.055 of its height cancels the part above its anchor (1 - 0.945), so
    // its top is level with the lamp's.
    if (TouchableSprite* suction = m_tools[kSuction] = createTool(toolLayer, "xiguan1.png", Vec2(1.0f, 0.945f), delegate))
        suction->setPosition(Vec2(0.92f * W, lampY - 0.055f * suction->getContentSize().height));
    // Homes are read back only after every tool has been placed, because putDown sends a tool to
    // this stored point. Code that shifts a tool's resting place has to come before this loop.
    for (int i = 0; i < kToolCount; ++i)
        if (m_tools[i])
            m_homePositions[i] = m_tools[i]->getPosition();
    createHelpPictures(topLayer);
}

// Adds one tool to the layer, ready for touches. A picture that fails to load is logged and gives
// null, which stays in the tool's slot; the tray goes on with the others, so users of m_tools have
// to expect empty slots.
TouchableSprite* InsideTools::createTool(engine::Layer* toolLayer, const char* picture, const Vec2& anchor,
                                           TouchableSpriteDelegate* delegate) {
    TouchableSprite* tool = TouchableSprite::spriteWithFileName(picture);
    if (!tool) {
        engine::log("INSIDE", "no tool: '%s' could not be loaded", picture);
        return nullptr;
    }
    tool->setAnchorPoint(anchor);
    toolLayer->addChild(tool, kToolZ);
    tool->setDelegate(delegate);
    tool->setTouchEnabled(true);
    return tool;
}

void InsideTools::createHelpPictures(engine::Layer* topLayer) {
    // Made in this order; they share the joystick's corner, one z-order above it.
    const std::pair<Tool, const char*> helps[] = {
        {kSuction, "help_15.png"}, {kLamp, "help_14.png"}, {kOintment, "help_16.png"}, {kInsecticide, "help_17.png"}};
    for (const auto& [which, picture] : helps) {
        engine::Sprite* help = pictureSprite(picture);
        help->setVisible(false);
        topLayer->addChild(help, kHelpZ);
        const engine::Size size = help->getContentSize();
        // Puts the picture's right edge on the box's right edge and its top just under the band
        // kept clear at the top, whatever its size: the offsets are half its width and half its
        // height from that corner.
        help->setPosition(Vec2(W - size.width * 0.5f, H - kTopBand - size.height * 0.5f));
        m_helpPictures[which] = help;
    }
}

bool InsideTools::isTrayTool(const TouchableSprite* sprite) const {
    // The null test is needed because a tool that failed to load leaves a null in m_tools, and a
    // null sprite would otherwise be found there and count as a tray tool.
    return sprite && std::find(m_tools.begin(), m_tools.end(), sprite) != m_tools.end();
}

void InsideTools::showHelp(Tool which, bool shown) {
    if (m_helpPictures[which])
        m_helpPictures[which]->setVisible(shown);
}

// --- pick-up, movement, release ---------------------------------------------------------------

void InsideTools::pickUp(TouchableSprite* tool) {
    // The tool is recognised by its pointer, not by a tag. What is started here has its
    // counterpart in putDown, so a new effect needs an entry in both.
    if (tool == m_tools[kLamp]) {
        m_beam->setVisible(true);
        startSound(kLamp, "laser.mp3", kLaserRepeat);
        showHelp(kLamp, true);
    } else if (tool == m_tools[kSuction]) {
        startSound(kSuction, "shui.mp3", kSuctionRepeat);
        showHelp(kSuction, true);
    } else if (tool == m_tools[kOintment]) {
        showHelp(kOintment, true);
    } else if (tool == m_tools[kInsecticide]) {
        showHelp(kInsecticide, true);
        // The first puff comes at once, then the timer repeats it every 0.8 s. The timer uses the
        // can's own key, which is how stopSound can end it together with the sound.
        sprayPuff();
        m_owner.scheduleEvery(kTimerKeys[kInsecticide], kSprayRepeat, [this] { sprayPuff(); });
        if (engine::Action* animation = insecticideCanAnimation())
            tool->runAction(animation);
    }
}

// Caps only the height, and only for the lamp and the suction tube; the ointment and the can
// return early and move freely. Sideways movement is never limited here.
void InsideTools::checkPosition(TouchableSprite* tool) {
    float share = 0.0f;
    if (tool == m_tools[kLamp])
        share = kLampLift;
    else if (tool == m_tools[kSuction])
        share = kSuctionLift;
    else
        return;
    // The cap applies to the anchor point, so the lower end of the tool stays below the layer's
    // zero line. A lamp 200 high stops at 186 and, being anchored at its top, keeps its lowest 14
    // points under that line; the suction tube keeps 0.945 - 0.86 = 0.085 of its height there.
    const float top = share * tool->getContentSize().height;
    if (tool->getPositionY() > top)
        tool->setPositionY(top);
}

void InsideTools::treat(TouchableSprite* tool) {
    if (tool == m_tools[kLamp])
        treatWithLaser();
    else if (tool == m_tools[kSuction])
        treatWithSuction();
    else if (tool == m_tools[kOintment])
        treatWithOintment();
    else if (tool == m_tools[kInsecticide])
        treatWithInsecticide();
}

// Undoes pickUp for the one tool that matches and then sends it home. A sprite that is not in the
// tray matches no slot and is left alone.
void InsideTools::putDown(TouchableSprite* tool) {
    for (int i = 0; i < kToolCount; ++i) {
        if (tool != m_tools[i])
            continue;
        if (i == kLamp)
            m_beam->setVisible(false);
        // The ointment is left out because pickUp starts neither a sound nor a timer for it.
        if (i != kOintment)
            stopSound(Tool(i));
        if (i == kInsecticide) {
            if (m_canAnimation) {
                // The kept pointer names the action to stop, so it has to be used before the
                // reset. After the reset the next pick-up builds a fresh animation instead of
                // running the stopped one again.
                tool->stopAction(m_canAnimation.get());
                m_canAnimation.reset();
            }
            // The animation can be stopped while the second picture is showing, so the resting
            // picture is set again explicitly.
            if (engine::Texture2D* idle = engine::TextureCache::instance().addImage("shachong1.png"))
                tool->setTexture(idle);
        }
        showHelp(Tool(i), false);
        slideHome(tool, m_homePositions[i]);
        return;
    }
}

// The timer keeps the bare pointer `file`, not a copy of the text, so callers must pass a string
// that outlives the timer. The string literals in pickUp do.
void InsideTools::startSound(Tool which, const char* file, float interval) {
    m_sounds[which].play(file);
    m_owner.scheduleEvery(kTimerKeys[which], interval, [this, which, file] { m_sounds[which].play(file); });
}

void InsideTools::stopSound(Tool which) {
    m_sounds[which].stop();
    // Stopping the sound alone would not last: the timer would play it again at its next turn.
    m_owner.unschedule(kTimerKeys[which]);
}

// --- laser ---------------------------------------------------------------------------------------

void InsideTools::treatWithLaser() {
    TouchableSprite* lamp = m_tools[kLamp];
    if (!lamp || !m_beam)
        return;
    const engine::Size beam = m_beam->getContentSize();
    // The burn point lies high up in the beam, at 0.822 of its height. It is worked out in the
    // lamp's own coordinates, since the beam is the lamp's child, and then turned into the
    // content's, where the bugs' positions are compared with it.
    const Vec2 t = m_content.toContent(lamp, m_beam->getPosition() + Vec2(0.0f, kBurnSpot * beam.height));
    // The area is centred on the burn point and both its sides come from the beam's width: a beam
    // 100 wide burns 50 to either side and 45 above and below.
    const Rect area(t.x - 0.5f * beam.width, t.y - 0.45f * beam.width, beam.width, 0.9f * beam.width);
    // The walk goes over a copy of the list, whose references also hold the bugs, so marking a bug
    // as dying inside the loop cannot disturb the iteration.
    const SpriteList bugs = m_bugs.bugList();
    for (const engine::RefPtr<engine::Sprite>& bug : bugs) {
        if (!m_bugs.isKillable(bug.get()) || !area.containsPoint(bug->getPosition()))
            continue;
        if (engine::ParticleSystem* smoke = engine::ParticleSystem::create("smoke.plist")) {
            smoke->setAnchorPoint(Vec2(0.5f, 0.0f));
            smoke->setPosition(Vec2(beam.width, beam.height));
            smoke->setAutoRemoveOnFinish(true);
            m_beam->addChild(smoke, kParticleZ);
        }
        engine::AudioEngine::instance().playEffect("burn.mp3");
        dialogs::Sparkle::burstAt(bug->getParent(), bug->getPosition());
        // The bug shrinks to nothing in 0.1 s, and only then is it reported as dead, so it stays
        // on screen for the length of the effect.
        bug->runAction(engine::Sequence::create(
            {engine::ScaleTo::create(kBurnTime, 0.0f), engine::CallFuncN::create(&m_owner, [this](engine::Node* burnt) {
                 m_bugs.died(burnt);
             })}));
        // Marked right away rather than in the callback, because the lamp can be tested again on a
        // further move before the 0.1 s are over.
        m_bugs.markDying(bug.get());
    }
}

// --- suction -------------------------------------------------------------------------------------

void InsideTools::treatWithSuction() {
    TouchableSprite* tube = m_tools[kSuction];
    if (!tube)
        return;
    // The tube's position is its mouth, thanks to the anchor on its right edge. The area starts
    // there and reaches only to the right, with half of the band above the mouth and half below.
    const Vec2 t = m_content.toContent(tube->getParent(), tube->getPosition());
    const Rect area(t.x, t.y - 0.5f * kSuctionBand, kSuctionReach, kSuctionBand);
    for (const engine::RefPtr<engine::Sprite>& body : m_content.foreignBodyList()) {
        // A body already on its way is skipped, otherwise a second test during its 0.3 s flight
        // would start the same actions on it again.
        if (InsideContent::listed(m_content.suckedList(), body.get()) || !area.containsPoint(body->getPosition()))
            continue;
        // Moving and shrinking run together, and sucked is called once both are done. The target
        // is the mouth's place at this moment; a body in flight does not follow a tube that is
        // dragged on.
        body->runAction(engine::Sequence::create(
            {engine::Spawn::create({engine::MoveTo::create(kSuckTime, t), engine::ScaleTo::create(kSuckTime, kSuckedScale)}),
             engine::CallFuncN::create(&m_owner, [this](engine::Node* arrived) { m_content.sucked(arrived); })}));
        m_content.markSucked(body.get());
    }
    // Rebuilt after the walk, in the old order, without what is being sucked away.
    m_content.dropSucked();
}

// --- insecticide ---------------------------------------------------------------------------------

void InsideTools::treatWithInsecticide() {
    TouchableSprite* can = m_tools[kInsecticide];
    if (!can)
        return;
    // Mirror image of the suction test: the can's anchor is on its left edge, so the area ends at
    // the nozzle and reaches to the left of it.
    const Vec2 t = m_content.toContent(can->getParent(), can->getPosition());
    const Rect area(t.x - kSprayReach, t.y - 0.5f * kSprayBand, kSprayReach, kSprayBand);
    const SpriteList bugs = m_bugs.bugList();
    for (const engine::RefPtr<engine::Sprite>& bug : bugs) {
        if (!m_bugs.isKillable(bug.get()) || !area.containsPoint(bug->getPosition()))
            continue;
        // The hop and the fall both use absolute targets worked out from this one point, so the
        // bug drops straight down from where the hop ends, to one bug height below the content's
        // zero line. It is reported dead after 0.3 + 0.3 = 0.6 s.
        const Vec2 p = bug->getPosition();
        dialogs::Sparkle::burstAt(bug->getParent(), p);
        // Its lap and its crawl go on while it hops and drops out of the view.
        bug->runAction(engine::Sequence::create(
            {engine::JumpTo::create(kJumpTime, Vec2(p.x + kJumpShift, p.y - kJumpShift), kJumpHeight, 1),
             engine::MoveTo::create(kFallTime, Vec2(p.x + kJumpShift, -bug->getContentSize().height)),
             engine::CallFuncN::create(&m_owner, [this](engine::Node* gone) { m_bugs.died(gone); })}));
        m_bugs.markDying(bug.get());
    }
}

// Runs once from pickUp and then on the can's timer. The sound is played even if the particle file
// gives no puff.
void InsideTools::sprayPuff() {
    TouchableSprite* can = m_tools[kInsecticide];
    if (!can)
        return;
    if (engine::ParticleSystem* puff = engine::ParticleSystem::create("penwu.plist")) {
        can->addChild(puff, kParticleZ);
        puff->setRotation(kSprayTurn);
        puff->setAutoRemoveOnFinish(true);
        const engine::Size size = can->getContentSize();
        // In the can's own coordinates, close to its left edge and at the height of its anchor,
        // which is the point treatWithInsecticide measures from. Taking the height from the anchor
        // keeps the puff and the treated area level if the anchor is changed.
        puff->setPosition(Vec2(0.05f * size.width, size.height * can->getAnchorPoint().y));
    }
    m_sounds[kInsecticide].play("penwu.mp3");
}

engine::Action* InsideTools::insecticideCanAnimation() {
    if (!m_canAnimation) {
        // Each picture is listed three times to hold it for three frame times, 3 x 0.05 = 0.15 s,
        // so the can alternates between its two pictures every 0.15 s.
        engine::Animate* frames = frameAnimation(
            {"shachong1.png", "shachong1.png", "shachong1.png", "shachong2.png", "shachong2.png", "shachong2.png"},
            kCanFrameTime);
        if (frames)
            m_canAnimation = engine::RepeatForever::create(frames);
    }
    return m_canAnimation.get();
}

// --- ointment ------------------------------------------------------------------------------------

void InsideTools::treatWithOintment() {
    TouchableSprite* tube = m_tools[kOintment];
    engine::Texture2D* dab = engine::TextureCache::instance().addImage("yao3.png");
    if (!tube || !dab)
        return;
    const Vec2 t = m_content.toContent(tube->getParent(), tube->getPosition());
    // Every untreated scar under the nozzle gets its own dab, in list order.
    const engine::Size blobSize = dab->contentSize();
    // The loop ends only because applyOintment takes the scar out of the untreated ones; without
    // that call the same scar would be found for ever. The dab's full size is passed along,
    // although each dab starts at scale 0.
    while (StatefulSprite* scar = m_content.untreatedScarUnder(t, blobSize)) {
        engine::Sprite* blob = engine::Sprite::createWithTexture(dab);
        if (!blob)
            return;
        blob->setScale(0.0f);
        blob->setPosition(Vec2(scar->getContentSize().width * 0.5f, scar->getContentSize().height * 0.5f));
        // As a child of the scar, placed at its middle, the dab stays on it, and ointmentRested
        // can find the scar again as the dab's parent.
        scar->addChild(blob);
        m_content.applyOintment(scar);
        engine::AudioEngine::instance().playEffect("ointment.wav");
        dialogs::Sparkle::burstAt(scar->getParent(), scar->getPosition());
        // The dab grows for 0.3 s and rests for 5 s before the 2 s fade starts, so a scar is gone
        // about 7.3 s after it was touched. It already counts as treated from the first moment.
        blob->runAction(engine::Sequence::create({engine::ScaleTo::create(kBlobGrowTime, 1.0f),
                                                  engine::DelayTime::create(kBlobRestTime),
                                                  engine::CallFuncN::create(&m_owner, &InsideTools::ointmentRested)}));
    }
}

void InsideTools::ointmentRested(engine::Node* blob) {
    // Opacity does not pass to children: scar and dab fade side by side.
    if (engine::Node* scar = blob->getParent())
        scar->runAction(engine::FadeOut::create(kHealFadeTime));
    blob->runAction(engine::FadeOut::create(kHealFadeTime));
}

} // namespace inside
