#pragma once
// LoopSound: the one kept id of the inside view's looping tool and joystick sounds.

namespace inside {

/// Every looping sound of the inside view (laser, suction, spray, joystick)
/// keeps its id here, so a release stops the last one started, whoever started it.
class LoopSound {
  public:
    /// Plays `file` once and keeps its id.
    void play(const char* file);
    /// Stops the sound with the kept id.
    void stop();
    unsigned id() const { return m_id; }

  private:
    unsigned m_id = 0;
};

} // namespace inside
