#pragma once
// InsideCues: the inside view's callbacks that its parts may end an action with or run on a timer.

namespace engine {
class FiniteTimeAction;
}

namespace inside {

/// One callback of the inside view; the scene forwards each to the part that owns the step.
enum class Cue {
    kLaserSound,     ///< InsideTools: "laser.mp3" once more (timer)
    kSuctionSound,   ///< InsideTools: "shui.mp3" once more (timer)
    kSprayPuff,      ///< InsideTools: one puff of insecticide (timer)
    kJoystickSound,  ///< InsideView: "machine1.mp3" once more (timer)
    kBurnt,          ///< InsideBugs: a bug burnt by the laser is gone (given the bug)
    kSprayedAway,    ///< InsideBugs: a bug knocked off by the spray is gone (given the bug)
    kSucked,         ///< InsideTools: a foreign body reached the suction tube (given the body)
    kOintmentRested, ///< InsideTools: the ointment has rested on its scar (given the blob)
    kLapDone         ///< InsideBugs: a bug ended a lap (given the bug, the lap as data)
};

/// What a part asks of the scene that owns it: timers and call-function
/// actions on the scene's own callbacks (the engine schedules member callbacks
/// of nodes only, and an action's callback keeps the scene alive until it has run).
class InsideCues {
  public:
    virtual ~InsideCues() = default;
    /// A call-function action that runs `cue` with the node running it (and `data` for kLapDone).
    virtual engine::FiniteTimeAction* call(Cue cue, void* data = nullptr) = 0;
    /// Runs `cue` every `interval` seconds.
    virtual void repeat(Cue cue, float interval) = 0;
    /// Stops the timer of `cue`.
    virtual void stop(Cue cue) = 0;
};

} // namespace inside
