// The syringe on the pus blisters: engage, hint, tap, completion.

#include "game/scenes/face/SyringeProcedure.hpp"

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
#include "game/toolkit/ScreenLayout.hpp"
#include "game/toolkit/TouchableSprite.hpp"

using engine::Vec2;

namespace face {

namespace {

// Seconds the syringe takes to glide onto the blister; taps are ignored until it is there.
constexpr float kSettleTime = 0.2f;
// The tray sits on the same desk layer at z 2, so this has to stay above that.
constexpr int kHintArrowZ = 3; // above the tray, so the press-here arrow shows beside the syringe

} // namespace

// The arrow starts hidden and pulses between half and full size every 0.6 s. It has to exist
// before a syringe settles, since settled() uses it without a null check.
void SyringeProcedure::createHintArrow() {
    using namespace engine;
    m_hintArrow = pictureSprite("jiantou.png");
    m_hintArrow->setOpacity(100);
    m_hintArrow->setScale(0.5f);
    m_hintArrow->setAnchorPoint(Vec2(0.5f, 1.0f));
    m_hintArrow->setRotation(45.0f);
    m_hintArrow->setPosition(Vec2(0.82f * DesignBox::kWidth, 0.28f * DesignBox::kHeight));
    m_hintArrow->setVisible(false);
    m_bench.stage.deskLayer->addChild(m_hintArrow, kHintArrowZ);
    m_hintArrow->runAction(RepeatForever::create(Sequence::create(
        {Spawn::create({ScaleTo::create(0.3f, 1.0f), FadeIn::create(0.3f)}),
         Spawn::create({ScaleTo::create(0.3f, 0.5f), FadeTo::create(0.3f, 100)})})));
}

// When no blister is under the syringe, nothing has changed by the time this returns false, so it
// can be called on every movement.
bool SyringeProcedure::engage(TouchableSprite* syringe) {
    using namespace engine;
    const Vec2 point = convertPoint(syringe->getParent(), syringe->getPosition(), m_bench.stage.head);
    Sprite* blister = Blemishes::firstUnder(m_bench.blemishes.blisterSprites(), point);
    if (!blister)
        return false;
    syringe->setTouchEnabled(false);
    // Paging would slide the tray, and the syringe with it, away from the blister.
    m_bench.tray.showArrows(false, false);
    m_engaged = true;
    m_settled = false;
    m_targetBlister = blister;
    // The syringe is a child of the tray, so its move needs the blister's head position in tray
    // coordinates.
    const Vec2 target = convertPoint(m_bench.stage.head, blister->getPosition(), m_bench.stage.toolTray);
    syringe->runAction(Sequence::create({MoveTo::create(kSettleTime, target), CallFuncN::create(&m_bench.scene, [this](Node* settledSyringe) { settled(settledSyringe); })}));
    return true;
}

void SyringeProcedure::settled(engine::Node* syringe) {
    using namespace engine;
    if (ToolTray::toolIndex(syringe) != kSyringe)
        return;
    m_settled = true;
    const Vec2 p = convertPoint(m_bench.stage.toolTray, syringe->getPosition(), m_bench.stage.deskLayer);
    // The syringe is anchored at its top edge, so going down by half its height gives its middle.
    // With p.y 300 and a height of 160, the arrow starts at 220 and slides to 140.
    const float drop = 0.5f * syringe->getContentSize().height;
    // The arrow beside the syringe points down: press here.
    m_hintArrow->setRotation(180.0f);
    m_hintArrow->setVisible(true);
    m_hintArrow->stopAllActions();
    // Stopping the pulse can leave the arrow at any opacity from 100 to 255.
    m_hintArrow->setOpacity(255);
    m_hintArrow->setPosition(Vec2(p.x + m_hintArrow->getContentSize().width, p.y - drop));
    // The second move takes no time and undoes the first, so the arrow jumps back and does not
    // drift down.
    m_hintArrow->runAction(RepeatForever::create(
        Sequence::create({MoveBy::create(0.5f, Vec2(0.0f, -drop)), MoveBy::create(0.0f, Vec2(0.0f, drop))})));
}

void SyringeProcedure::tap(engine::TouchSet* touches) {
    using namespace engine;
    TouchableSprite* syringe = m_bench.tray.tool(kSyringe);
    const Vec2 point = ScreenLayout::getLocationByTouchesInNode(touches, m_bench.stage.toolTray);
    // Only a syringe that has settled on its blister takes the tap, and only once.
    if (!m_engaged || !m_settled || !syringe->boundingBox().containsPoint(point))
        return;
    // Clearing this first makes a second tap do nothing, while m_engaged stays set and keeps the
    // other tools waiting until complete().
    m_settled = false;
    m_hintArrow->setVisible(false);
    showPicture(syringe, "zhenguan1.png");
    engine::AudioEngine::instance().playEffect("syringe.wav");
    dialogs::Sparkle::burstAt(m_bench.stage.head, m_targetBlister->getPosition());
    m_targetBlister->runAction(ScaleTo::create(0.2f, 0.0f));
    // The wait matches the blister's 0.2 s shrink; the flight adds 0.3 s, so the home callback
    // comes 0.5 s after the tap.
    syringe->runAction(Sequence::create(
        {DelayTime::create(0.2f),
         Spawn::create({MoveTo::create(0.3f, m_bench.tray.trayPosition(kSyringe)), FadeOut::create(0.3f)}),
         m_bench.tray.backHome()}));
}

// This has to follow the flight home, as the syringe arrives fully faded out and is faded in here
// with its tray picture.
void SyringeProcedure::complete() {
    TouchableSprite* syringe = m_bench.tray.tool(kSyringe);
    m_engaged = false;
    m_bench.tray.showArrows(true, true);
    // The blister stays on the head at scale 0; it only leaves the list.
    m_bench.blemishes.removeBlister(m_targetBlister.get());
    showPicture(syringe, "zhenguan2.png");
    syringe->stopAllActions();
    syringe->runAction(engine::FadeIn::create(0.2f));
    m_bench.tray.fadeHelpBubble();
}

} // namespace face
