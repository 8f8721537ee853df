// The face scene's callbacks: each forwards to the part whose step it ends, and FaceCues, the way the parts
// end their actions and run their timers on these callbacks.

#include "engine/core/actions/Actions.hpp"
#include "game/scenes/face/MainOperateScene.hpp"

#include <cassert>

using face::Cue;

// --- callbacks of the parts' steps ------------------------------------------------------

void MainOperateScene::playPenwuParticle(float) { m_direct.playPenwuParticle(); }

void MainOperateScene::penwuCallback() {
    m_direct.noseSprayOver();
    m_tonic.sprayOver();
}

void MainOperateScene::chuangketieCanUsing(engine::Node* node) { m_direct.chuangketieCanUsing(node); }
void MainOperateScene::playPneshuiSound(float) { m_direct.playPneshuiSound(); }
void MainOperateScene::waterFadeOutCallback(engine::Node* node) { face::DirectTools::waterFadeOutCallback(node); }
void MainOperateScene::toolMoveToTargetPCallbackZhenguan(engine::Node* node) { m_syringe.settled(node); }
void MainOperateScene::texiaoTipCallback(engine::Node*) { m_swab.texiaoTipCallback(); }
void MainOperateScene::hongzhongRemove(engine::Node*) { m_swab.hongzhongRemove(); }
void MainOperateScene::texiaoTipRemoveCallback(engine::Node*) { m_swab.texiaoTipRemoveCallback(); }
void MainOperateScene::playXifayeParticle(float) { m_tonic.playXifayeParticle(); }
void MainOperateScene::toolNieziMoveTopBimaoCallback(engine::Node*) { m_tweezers.toolNieziMoveTopBimaoCallback(); }
void MainOperateScene::toolNieziMoveDownCallback() { m_tweezers.toolNieziMoveDownCallback(); }
void MainOperateScene::toolNieziMoveBottomBimaoCallback() { m_tweezers.toolNieziMoveBottomBimaoCallback(); }
void MainOperateScene::baBimaoShakeActionCallBack(engine::Node* node) { m_tweezers.baBimaoShakeActionCallBack(node); }
void MainOperateScene::startOrResumeShakeOutFlour(TQShakeAccelerateSprite* sprite) { m_tweezers.shakenOut(sprite); }

// --- FaceCues -------------------------------------------------------------------------------

engine::FiniteTimeAction* MainOperateScene::call(Cue cue) {
    using engine::CallFunc;
    using engine::CallFuncN;
    using S = MainOperateScene;
    switch (cue) {
    case Cue::kSmileEnd: return CallFunc::create(this, &S::scheduleSmile);
    case Cue::kToolHome: return CallFuncN::create(this, &S::toolBackDeskCallback);
    case Cue::kTraySlid: return CallFunc::create(this, &S::toolLayerMoveCallBack);
    case Cue::kSprayStepOver: return CallFunc::create(this, &S::penwuCallback);
    case Cue::kBandAidRisen: return CallFuncN::create(this, &S::chuangketieCanUsing);
    case Cue::kDropDried: return CallFuncN::create(this, &S::waterFadeOutCallback);
    case Cue::kSyringeSettled: return CallFuncN::create(this, &S::toolMoveToTargetPCallbackZhenguan);
    case Cue::kCloseUpShown: return CallFuncN::create(this, &S::texiaoTipCallback);
    case Cue::kSwellingGone: return CallFuncN::create(this, &S::hongzhongRemove);
    case Cue::kCloseUpClosed: return CallFuncN::create(this, &S::texiaoTipRemoveCallback);
    case Cue::kTweezersAtHair: return CallFuncN::create(this, &S::toolNieziMoveTopBimaoCallback);
    case Cue::kHairLifted: return CallFunc::create(this, &S::toolNieziMoveDownCallback);
    case Cue::kTweezersDown: return CallFunc::create(this, &S::toolNieziMoveBottomBimaoCallback);
    case Cue::kShakeTipBounced: return CallFuncN::create(this, &S::baBimaoShakeActionCallBack);
    default: break;
    }
    assert(!"FaceCues::call: a timer cue ends no action; use repeat() or once()");
    return engine::DelayTime::create(0.0f);
}

namespace {

engine::ScheduleCallback timerOf(Cue cue) {
    using S = MainOperateScene;
    switch (cue) {
    case Cue::kBlink: return &S::playZhayanAnimation;
    case Cue::kBlinkEnd: return &S::scheduleZhengChang;
    case Cue::kSprayIdle: return &S::playPenwuParticle;
    case Cue::kWaterSound: return &S::playPneshuiSound;
    case Cue::kTonicIdle: return &S::playXifayeParticle;
    default: return nullptr;
    }
}

} // namespace

void MainOperateScene::repeat(Cue cue, float interval) {
    engine::ScheduleCallback timer = timerOf(cue);
    assert(timer && "FaceCues::repeat: this cue ends an action; use call()");
    if (timer)
        schedule(timer, interval);
}

void MainOperateScene::once(Cue cue, float delay) {
    engine::ScheduleCallback timer = timerOf(cue);
    assert(timer && "FaceCues::once: this cue ends an action; use call()");
    if (timer)
        scheduleOnce(timer, delay);
}

void MainOperateScene::stop(Cue cue) {
    if (engine::ScheduleCallback timer = timerOf(cue))
        unschedule(timer);
}
