// The face scene's callbacks: each forwards to the part whose step it ends, and FaceCues, the way the parts
// end their actions and run their timers on these callbacks.

#include "engine/core/actions/Actions.hpp"
#include "game/scenes/face/FaceScene.hpp"

#include <cassert>

using face::Cue;

// --- callbacks of the parts' steps ------------------------------------------------------

void FaceScene::showSprayBottleIdle(float) { m_direct.showSprayBottleIdle(); }

void FaceScene::sprayStepOver() {
    m_direct.noseSprayOver();
    m_tonic.sprayOver();
}

void FaceScene::bandAidRisen(engine::Node* node) { m_direct.bandAidRisen(node); }
void FaceScene::playHoseSound(float) { m_direct.playHoseSound(); }
void FaceScene::dropDried(engine::Node* node) { face::DirectTools::dropDried(node); }
void FaceScene::syringeSettled(engine::Node* node) { m_syringe.settled(node); }
void FaceScene::closeUpShown(engine::Node*) { m_swab.closeUpShown(); }
void FaceScene::swellingGone(engine::Node*) { m_swab.swellingGone(); }
void FaceScene::closeUpClosed(engine::Node*) { m_swab.closeUpClosed(); }
void FaceScene::showTonicIdle(float) { m_tonic.showTonicIdle(); }
void FaceScene::tweezersAtHair(engine::Node*) { m_tweezers.tweezersAtHair(); }
void FaceScene::hairLifted() { m_tweezers.hairLifted(); }
void FaceScene::tweezersDown() { m_tweezers.tweezersDown(); }
void FaceScene::shakeTipBounced(engine::Node* node) { m_tweezers.shakeTipBounced(node); }
void FaceScene::shakeDetected(ShakeSprite* sprite) { m_tweezers.shakenOut(sprite); }

// --- FaceCues -------------------------------------------------------------------------------

engine::FiniteTimeAction* FaceScene::call(Cue cue) {
    using engine::CallFunc;
    using engine::CallFuncN;
    using S = FaceScene;
    switch (cue) {
    case Cue::kSmileEnd: return CallFunc::create(this, &S::endSmile);
    case Cue::kToolHome: return CallFuncN::create(this, &S::toolBackHome);
    case Cue::kTraySlid: return CallFunc::create(this, &S::traySlid);
    case Cue::kSprayStepOver: return CallFunc::create(this, &S::sprayStepOver);
    case Cue::kBandAidRisen: return CallFuncN::create(this, &S::bandAidRisen);
    case Cue::kDropDried: return CallFuncN::create(this, &S::dropDried);
    case Cue::kSyringeSettled: return CallFuncN::create(this, &S::syringeSettled);
    case Cue::kCloseUpShown: return CallFuncN::create(this, &S::closeUpShown);
    case Cue::kSwellingGone: return CallFuncN::create(this, &S::swellingGone);
    case Cue::kCloseUpClosed: return CallFuncN::create(this, &S::closeUpClosed);
    case Cue::kTweezersAtHair: return CallFuncN::create(this, &S::tweezersAtHair);
    case Cue::kHairLifted: return CallFunc::create(this, &S::hairLifted);
    case Cue::kTweezersDown: return CallFunc::create(this, &S::tweezersDown);
    case Cue::kShakeTipBounced: return CallFuncN::create(this, &S::shakeTipBounced);
    default: break;
    }
    assert(!"FaceCues::call: a timer cue ends no action; use repeat() or once()");
    return engine::DelayTime::create(0.0f);
}

namespace {

engine::ScheduleCallback timerOf(Cue cue) {
    using S = FaceScene;
    switch (cue) {
    case Cue::kBlink: return &S::blink;
    case Cue::kBlinkEnd: return &S::endBlink;
    case Cue::kSprayIdle: return &S::showSprayBottleIdle;
    case Cue::kWaterSound: return &S::playHoseSound;
    case Cue::kTonicIdle: return &S::showTonicIdle;
    default: return nullptr;
    }
}

} // namespace

void FaceScene::repeat(Cue cue, float interval) {
    engine::ScheduleCallback timer = timerOf(cue);
    assert(timer && "FaceCues::repeat: this cue ends an action; use call()");
    if (timer)
        schedule(timer, interval);
}

void FaceScene::once(Cue cue, float delay) {
    engine::ScheduleCallback timer = timerOf(cue);
    assert(timer && "FaceCues::once: this cue ends an action; use call()");
    if (timer)
        scheduleOnce(timer, delay);
}

void FaceScene::stop(Cue cue) {
    if (engine::ScheduleCallback timer = timerOf(cue))
        unschedule(timer);
}
