#pragma once
// FaceCues: the face scene's callbacks that its parts may end an action with or run on a timer.

namespace engine {
class FiniteTimeAction;
}

namespace face {

/// One callback of the face scene. The scene forwards each to the part that
/// owns the step, so a part never needs to know the scene's class.
enum class Cue {
    kBlink,          ///< FaceRig: one blink (timer)
    kBlinkEnd,       ///< the scene: neutral face again (timer)
    kSmileEnd,       ///< the scene: neutral face, new blink timer
    kToolHome,       ///< the scene: a tool is back at its tray place (given the tool)
    kTraySlid,       ///< ToolTray: the tray has slid to its new page
    kSprayIdle,      ///< DirectTools: spray bottle back to its idle picture (timer)
    kSprayStepOver,  ///< the scene: nose and tonic accept the next spray
    kBandAidRisen,   ///< DirectTools: the fresh band-aid is in the tray (given the band-aid)
    kWaterSound,     ///< DirectTools: the hose's sound once more (timer)
    kDropDried,      ///< DirectTools: a dried water drop is hidden for good (given the drop)
    kSyringeSettled, ///< SyringeProcedure: the syringe sits on its blister (given the syringe)
    kCloseUpShown,   ///< SwabCloseUp: the close-up has faded in
    kSwellingGone,   ///< SwabCloseUp: the swelling is wiped away
    kCloseUpClosed,  ///< SwabCloseUp: the close-up has closed
    kTonicIdle,      ///< HairTonic: the tonic back to its idle picture (timer)
    kTweezersAtHair, ///< TweezersProcedure: the stand-in tweezers reached the hair
    kHairLifted,     ///< TweezersProcedure: the hair stands straight, it now hangs from the tweezers
    kTweezersDown,   ///< TweezersProcedure: the grip is done, shaking may start
    kShakeTipBounced ///< TweezersProcedure: the shake hint bounces again (given the tip)
};

/// What a part asks of the scene that owns it. The engine schedules member
/// callbacks of nodes only, and an action's callback keeps the scene alive
/// until it has run, so timers and call-function actions go through the scene.
class FaceCues {
  public:
    virtual ~FaceCues() = default;
    /// A call-function action that runs `cue` (the node running the action is passed on).
    virtual engine::FiniteTimeAction* call(Cue cue) = 0;
    /// Runs `cue` every `interval` seconds; a running timer keeps its elapsed time and takes the new interval.
    virtual void repeat(Cue cue, float interval) = 0;
    /// Runs `cue` once after `delay` seconds.
    virtual void once(Cue cue, float delay) = 0;
    /// Stops the timer of `cue` (ignored when none runs).
    virtual void stop(Cue cue) = 0;
};

} // namespace face
