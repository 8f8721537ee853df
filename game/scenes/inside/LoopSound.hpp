#pragma once
// LoopSound: the last id of one part's repeated sound, so that part's release stops its own sound only.

namespace inside {

/// One per sounding part (the lamp, the suction tube, the can, the joystick):
/// with two fingers down, letting one tool go must not silence the other.
class LoopSound {
  public:
    /// Plays `file` once and keeps its id.
    void play(const char* file);
    /// Stops the sound with the kept id.
    void stop();
    /// The id of this part's last play; 0 before the first.
    unsigned id() const { return m_id; }

  private:
    unsigned m_id = 0;
};

} // namespace inside
