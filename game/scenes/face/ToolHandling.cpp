// Tool handling: pick-up, movement and release of the tools, their way home, paging and the hand-over.

#include "engine/actions/Actions.hpp"
#include "engine/audio/AudioEngine.hpp"
#include "engine/nodes/Sprite.hpp"
#include "engine/nodes/TransitionCrossFade.hpp"
#include "engine/scene/Director.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/MenuItemImage.hpp"
#include "game/core/app/GameSharedService.hpp"
#include "game/scenes/ear/EndoscopeScene.hpp"
#include "game/scenes/face/FaceNodes.hpp"
#include "game/scenes/face/MainOperateScene.hpp"
#include "game/toolkit/KVUtilities.hpp"
#include "game/toolkit/TQTouchableSprite.hpp"

#include <cstdio>

using engine::Vec2;

namespace {

// The design width is also the width of one tray page: slideTrayTo() moves the tray by W for each
// page.
constexpr float W = 320.0f;
constexpr float H = 480.0f;
constexpr float kReturnTime = 0.2f;    // a released tool flies home, seconds
constexpr float kPageSlideTime = 0.3f; // tray and lamp slides, seconds
constexpr float kHandOverFade = 0.3f;
constexpr float kHelpPop = 0.2f;
constexpr float kHelpFade = 0.1f;
constexpr int kHeldZ = 100;
constexpr int kRestingZ = 1;

// Tools that make the patient smile when picked up; all the others hurt.
bool makesSmile(int index) {
    // Anything not listed, including an unknown index, counts as painful.
    switch (index) {
    case MainOperateScene::kLamp:
    case MainOperateScene::kSwab:
    case MainOperateScene::kTonic:
    case MainOperateScene::kOintment:
    case MainOperateScene::kBandAid:
    case MainOperateScene::kTowel: return true;
    default: return false;
    }
}

} // namespace

// Turns a node's tag into an index for m_tools and m_trayPositions. Null and nodes whose tag is
// outside the tool range give -1, and the drag callbacks return early on it.
int MainOperateScene::toolIndex(const engine::Node* tool) const {
    if (!tool)
        return -1;
    const int index = tool->getTag() - kToolTagBase;
    return index >= 0 && index < kToolCount ? index : -1;
}

// --- the scene's own touches -----------------------------------------------------

void MainOperateScene::ccTouchesBegan(engine::TouchSet* touches, engine::Event*) {
    // The point is passed together with the node in whose space it was measured. Here that is the
    // scene; the drag callbacks pass the tool's parent instead.
    moveYanzhuToFollowToucheEvent(KVUtilities::getLocationByTouchesInNode(touches, this), this);
    tapEngagedSyringe(touches);
}

void MainOperateScene::ccTouchesMoved(engine::TouchSet* touches, engine::Event*) {
    moveYanzhuToFollowToucheEvent(KVUtilities::getLocationByTouchesInNode(touches, this), this);
}

// Nothing to do here, because letting go of a tool arrives through didEndMovingSprite().
void MainOperateScene::ccTouchesEnded(engine::TouchSet*, engine::Event*) {}

// --- the drag protocol -------------------------------------------------------------

void MainOperateScene::didStartMovingSprite(TQTouchableSprite* tool) {
    const int index = toolIndex(tool);
    if (index < 0)
        return;
    moveYanzhuToFollowToucheEvent(tool->getPosition(), tool->getParent());
    // Limited before the busy test, so a tool stays within its range even when its cure is
    // blocked.
    applyMovementLimit(tool, index);
    // A staged procedure or the swab's flight home blocks every cure; the tool still drags.
    if (m_busy || m_swabReturning)
        return;
    // While the close-up is open the help bubble is left as it is, whichever tool is picked up.
    if (!m_closeUpActive)
        popHelpBubble(index);
    pickUpEffects(tool, index);
    showArrows(false, false);
    reactToPickUp(index);
    tool->setZOrder(kHeldZ);
}

// Runs for each step of a drag. The limit is applied before the tool's rule, so the rule sees the
// position the tool really ends up in.
void MainOperateScene::didMoveSprite(TQTouchableSprite* tool) {
    const int index = toolIndex(tool);
    if (index < 0)
        return;
    showArrows(false, false);
    applyMovementLimit(tool, index);
    if (m_busy || m_swabReturning)
        return;
    moveYanzhuToFollowToucheEvent(tool->getPosition(), tool->getParent());
    runToolRule(tool, index);
}

void MainOperateScene::didEndMovingSprite(TQTouchableSprite* tool) {
    const int index = toolIndex(tool);
    if (index < 0)
        return;
    // The wipe counts only time under the player's finger, so it pauses before the swab starts its
    // flight home.
    if (index == kSwab && m_closeUpActive && m_wipeStarted)
        pauseWipe();
    tool->setZOrder(kRestingZ);
    // Touch stays off during the flight so the tool cannot be grabbed halfway.
    // toolBackDeskCallback() turns it on again on arrival, except for the tweezers.
    tool->setTouchEnabled(false);
    tool->runAction(engine::Sequence::create(
        {engine::MoveTo::create(kReturnTime, m_trayPositions[index]),
         engine::CallFuncN::create(this, callfuncN_selector(MainOperateScene::toolBackDeskCallback))}));
    if (!m_busy && !m_closeUpActive)
        fadeHelpBubble();
    releaseEffects(tool, index);
    stopAllAnimation();
    playZhengChangAction();
}

// The end of each released tool's flight. It restores touch and depth, finishes whatever the tool
// had begun, and brings the arrows back if nothing else is in progress.
void MainOperateScene::toolBackDeskCallback(engine::Node* node) {
    const int index = toolIndex(node);
    if (index < 0)
        return;
    auto* tool = dynamic_cast<TQTouchableSprite*>(node);
    if (tool && index != kTweezers)
        tool->setTouchEnabled(true);
    node->setZOrder(kRestingZ);
    // All three conditions are needed: a syringe that was merely dragged about and dropped comes
    // home without completing a procedure.
    if (index == kSyringe && m_syringeEngaged && m_lastActingTool == index) {
        completeSyringe(tool);
    } else if (index == kSprayBottle && m_lastActingTool == index) {
        resetSprayBottle();
        showArrows(true, true);
    } else if (index == kTweezers) {
        returnTweezers(node);
    } else if (index == kSwab) {
        // Whatever sent the swab home, its arrival lifts the block that m_swabReturning puts on
        // the other tools.
        m_swabReturning = false;
    }
    // Released while a procedure was busy, the hose kept its water running; it stops at home.
    if (index == kHose && m_waterOn)
        waterOff();
    // Decided last, so it overrides the arrows set above. Tools up to kTonic belong to the first
    // page, which has nothing to go back to: the lamp gives next only, the spray bottle gives
    // both.
    if (!m_closeUpActive && !m_busy && index != kTweezers)
        showArrows(index > kTonic, true);
}

void MainOperateScene::popHelpBubble(int index) {
    char picture[32];
    // Index 3 gives help_3.png. Even the longest int needs only 21 characters with the terminator,
    // so the buffer cannot overflow.
    std::snprintf(picture, sizeof picture, "help_%d.png", index);
    m_helpBubble->setScale(0.3f);
    m_helpBubble->setOpacity(0);
    face::showPicture(m_helpBubble, picture);
    m_helpBubble->stopAllActions();
    // The bubble overshoots and settles: from 0.3 to 1.15 in 0.2 s while fading in, then back to
    // 1.0 in another 0.2 s.
    m_helpBubble->runAction(engine::Sequence::create(
        {engine::Spawn::create({engine::FadeIn::create(kHelpPop), engine::ScaleTo::create(kHelpPop, 1.15f)}),
         engine::ScaleTo::create(kHelpPop, 1.0f)}));
}

void MainOperateScene::fadeHelpBubble() {
    // A bubble dropped quickly may still be popping up. Its fade-in has to stop first, or it would
    // work against this fade-out.
    m_helpBubble->stopAllActions();
    m_helpBubble->runAction(engine::FadeOut::create(kHelpFade));
}

void MainOperateScene::pickUpEffects(TQTouchableSprite* tool, int index) {
    switch (index) {
    case kLamp: lampLightOn(); break;
    case kLaserPen: laserLightOn(); break;
    case kHose: waterOn(tool); break;
    default: return;
    }
    // The limits depend on the tool's position and content size, so they are applied again after
    // an effect that might alter either. Tools without an effect have returned already.
    applyMovementLimit(tool, index);
}

void MainOperateScene::releaseEffects(TQTouchableSprite* tool, int index) {
    switch (index) {
    case kLamp: lampLightOff(); break;
    // The bottle is reset here at once, and again on arrival if it was the last acting tool.
    case kSprayBottle: resetSprayBottle(); break;
    case kLaserPen: laserLightOff(); break;
    case kHose:
        // During a busy procedure the water keeps running after release; toolBackDeskCallback()
        // then turns it off once the hose is home.
        if (!m_busy)
            waterOff();
        break;
    case kTonic: m_swabIndicator->setVisible(false); break;
    default: break;
    }
}

void MainOperateScene::reactToPickUp(int index) {
    // The old expression is stopped first so that two face animations never run at the same time.
    stopAllAnimation();
    if (makesSmile(index))
        playSmileAnimation();
    else
        playTongkuAnimation();
}

// Sends a drag step to the cure of the tool in hand. didMoveSprite() has already ruled out a busy
// procedure and the swab's flight home, so the close-up is the one block left to test.
void MainOperateScene::runToolRule(TQTouchableSprite* tool, int index) {
    // The close-up belongs to the swab: every other rule waits until it has closed.
    if (m_closeUpActive && index != kSwab)
        return;
    switch (index) {
    case kLamp: fadeForeheadMarks(); break;
    case kSyringe: engageSyringe(tool); break;
    // The same drag opens the close-up and then wipes in it; the flag picks which.
    case kSwab: m_closeUpActive ? wipeCloseUp(tool) : openCloseUp(tool); break;
    case kTonic: growPatch(tool); break;
    case kSprayBottle: sprayNose(tool); break;
    case kPimpleRemover: popPimples(tool); break;
    case kOintment: healScars(tool); break;
    case kLaserPen: burnFreckle(tool); break;
    case kBandAid: coverCuts(tool); break;
    case kHose: washDirt(tool); break;
    case kTowel: dryWaterDrops(tool); break;
    case kTweezers: gripHair(tool); break;
    default: break;
    }
}

// --- movement limits ---------------------------------------------------------------

void MainOperateScene::applyMovementLimit(TQTouchableSprite* tool, int index) {
    if (index == kLamp)
        toolCheckZiwaideng(tool);
    else if (index == kLaserPen)
        toolCheckJiguangbi(tool);
    else if (index == kHose)
        toolCheckPenshuiMoveCheck(tool);
}

// Only x is limited, from 32 to the tool's own width; y stays free. For a width of 120, x = 10
// becomes 32 and x = 200 becomes 120.
void MainOperateScene::toolCheckZiwaideng(engine::Node* tool) {
    Vec2 p = tool->getPosition();
    const float width = tool->getContentSize().width;
    if (p.x < 0.1f * W)
        p.x = 0.1f * W;
    else if (p.x > width)
        p.x = width;
    tool->setPosition(p);
}

// The counterpart for y, from 72 to the tool's own height, with x left free.
void MainOperateScene::toolCheckJiguangbi(engine::Node* tool) {
    Vec2 p = tool->getPosition();
    const float height = tool->getContentSize().height;
    if (p.y < 0.15f * H)
        p.y = 0.15f * H;
    else if (p.y > height)
        p.y = height;
    tool->setPosition(p);
}

void MainOperateScene::toolCheckPenshuiMoveCheck(engine::Node* tool) {
    Vec2 p = tool->getPosition();
    const float height = tool->getContentSize().height;
    if (p.y > 0.9f * height)
        p.y = 0.9f * height;
    else if (p.y < 0.2f * height)
        p.y = 0.2f * height;
    // x is kept from 704 to 950.4. These are tray coordinates: the third page spans 640 to 960, so
    // the hose cannot leave that page.
    if (p.x < 2.2f * W)
        p.x = 2.2f * W;
    else if (p.x > 2.97f * W)
        p.x = 2.97f * W;
    tool->setPosition(p);
}

// --- paging and hand-over ------------------------------------------------------------

void MainOperateScene::showArrows(bool back, bool next) {
    m_backArrow->setVisible(back);
    m_nextArrow->setVisible(next);
}

// Both ends are included. The upper end is cut to the number of tools, but first must not be
// negative.
void MainOperateScene::showTools(int first, int last, bool visible) {
    for (int i = first; i <= last && i < int(m_tools.size()); ++i)
        m_tools[i]->setVisible(visible);
}

// Page 2 puts the tray at x = -640. The callback comes only after the slide, so the tools of the
// page being left stay visible until they are out of view.
void MainOperateScene::slideTrayTo(int page) {
    m_toolTray->runAction(engine::Sequence::create(
        {engine::MoveTo::create(kPageSlideTime, Vec2(-W * page, -0.3f * m_topStripHeight)),
         engine::CallFunc::create(this, callfunc_selector(MainOperateScene::toolLayerMoveCallBack))}));
}

void MainOperateScene::topMenuCallBack(engine::Ref* item) {
    engine::AudioEngine::instance().playEffect("main_button.wav");
    auto* node = dynamic_cast<engine::Node*>(item);
    // A sender that is not a node gets the invalid tag and so matches neither arrow.
    const int tag = node ? node->getTag() : engine::Node::kInvalidTag;
    TQTouchableSprite* lamp = m_tools[kLamp];
    if (tag == kBackArrowTag && m_pageIndex > 0) {
        // The postfix step stores the old page and moves on at once: from page 2, m_previousPage
        // becomes 2 and m_pageIndex 1.
        m_previousPage = m_pageIndex--;
        slideTrayTo(m_pageIndex);
        // The tools of the page being entered are shown before the slide brings them in.
        // toolLayerMoveCallBack() hides the others afterwards.
        if (m_pageIndex == 1)
            showTools(kSprayBottle, kLaserPen, true);
        if (m_pageIndex == 0) {
            showTools(kLamp, kTonic, true);
            if (m_previousPage == 1) {
                lamp->stopAllActions();
                // The lamp gets its own move alongside the tray's. A lamp 100 wide comes in to x =
                // 20 here and goes out to x = -10 on the way to page 1, keeping its height.
                lamp->runAction(engine::MoveTo::create(
                    kPageSlideTime, Vec2(0.2f * lamp->getContentSize().width, lamp->getPositionY())));
            }
        }
        // With both arrows hidden a second press cannot start another slide;
        // toolLayerMoveCallBack() brings them back when the tray has arrived.
        showArrows(false, false);
    } else if (tag == kNextArrowTag && m_pageIndex == kPageCount - 1) {
        handOver();
    } else if (tag == kNextArrowTag) {
        m_previousPage = m_pageIndex++;
        slideTrayTo(m_pageIndex);
        if (m_pageIndex == 1) {
            showTools(kSprayBottle, kLaserPen, true);
            if (m_previousPage == 0) {
                lamp->stopAllActions();
                lamp->runAction(engine::MoveTo::create(
                    kPageSlideTime, Vec2(-0.1f * lamp->getContentSize().width, lamp->getPositionY())));
            }
        }
        if (m_pageIndex == 2)
            showTools(kBandAid, kTweezers, true);
        showArrows(false, false);
    }
}

// Hides everything off the current page and shows the arrows that lead somewhere. The first page
// has no back arrow, while the last keeps next because it leads to the hand-over.
void MainOperateScene::toolLayerMoveCallBack() {
    switch (m_pageIndex) {
    case 0:
        showTools(kSprayBottle, kTweezers, false);
        showArrows(false, true);
        break;
    case 1:
        // The lamp has slid out of view and keeps its visibility.
        showTools(kSyringe, kTonic, false);
        showTools(kBandAid, kTweezers, false);
        showArrows(true, true);
        break;
    default:
        showTools(kLamp, kLaserPen, false);
        showArrows(true, true);
        break;
    }
}

void MainOperateScene::handOver() {
    stopAllAnimation();
    // Timed callbacks of this scene are cancelled before the switch, so none fires while the
    // scenes cross-fade.
    unscheduleAllSelectors();
    // The figure, with every blemish as treated, lives on in the later scenes.
    GameSharedService::getGameInstance()->m_pPatientNode = m_figureLayer;
    // The figure is stored before scene() is called, so it is already available while the next
    // scene is being built. A null result means no scene change.
    if (engine::Scene* ear = EndoscopeScene::scene())
        engine::Director::getInstance()->replaceScene(engine::TransitionCrossFade::create(kHandOverFade, ear));
}
