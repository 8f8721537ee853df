#pragma once
// HairTonic: the hair tonic grows a wiped scalp patch back in three sprays.

#include "game/scenes/face/Workbench.hpp"

namespace engine {
class Sprite;
}

class TouchableSprite;

namespace face {

/// Prepared patch -> stage 2 -> 3 -> 4 (done), one 0.4 s spray a stage; over an
/// unprepared patch the pulsing swab says what to do first.
class HairTonic {
  public:
    explicit HairTonic(const Workbench& bench) : m_bench(bench) {}

    /// The pulsing swab on the head, hidden until the tonic needs it.
    void createSwabIndicator();
    /// Movement rule; true when a patch was sprayed.
    bool grow(TouchableSprite* tonic);
    /// The tonic is let go: the swab indicator goes.
    void released();

    engine::Sprite* swabIndicator() const { return m_swabIndicator; }

  private:
    /// The tonic's idle picture again (every 0.3 s after a spray).
    void showTonicIdle();
    void sprayPatch(TouchableSprite* tonic, int patch);

    Workbench m_bench;
    engine::Sprite* m_swabIndicator = nullptr;
    bool m_spraying = false;
};

} // namespace face
