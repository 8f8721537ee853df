#pragma once
// SwabCloseUp: the cotton swab opens a close-up of a swollen scalp patch that the player wipes clean.

#include "engine/base/RefPtr.hpp"
#include "engine/nodes/Sprite.hpp"
#include "game/scenes/face/Workbench.hpp"

namespace engine {
class Node;
class Sprite;
} // namespace engine

class TouchableSprite;

namespace face {

/// Swollen patch -> close-up open (every other tool's rule waits) -> 5 s of
/// wiping in total -> close-up closes, the patch is prepared and the swab flies home.
class SwabCloseUp {
  public:
    explicit SwabCloseUp(const Workbench& bench) : m_bench(bench) {}

    /// Whose close-up picture the panel shows (1..6).
    void setPatient(int patientId) { m_patientId = patientId; }

    /// Movement rule: opens the close-up over an unprepared patch, or wipes while it is open.
    void move(TouchableSprite* swab);
    /// The swab is let go: a wipe under way pauses.
    void released();
    /// The swab is home after the close-up: the other tools work again.
    void arrivedHome() { m_swabReturning = false; }

    bool closeUpActive() const { return m_closeUpActive; }
    bool swabReturning() const { return m_swabReturning; }
    engine::Sprite* closeUpPanel() const { return m_closeUpPanel; }

  private:
    /// The close-up has faded in: the animated swab shows how to wipe.
    void closeUpShown();
    /// The swelling is wiped away: a pop, then the close-up closes.
    void swellingGone();
    /// The close-up has closed: the patch is prepared, the swab flies home.
    void closeUpClosed();
    void openCloseUp(TouchableSprite* swab);
    void wipeCloseUp(TouchableSprite* swab);
    void pauseWipe();

    Workbench m_bench;
    int m_patientId = 0;
    engine::Sprite* m_closeUpPanel = nullptr;
    engine::Sprite* m_closeUpSwelling = nullptr;
    engine::Sprite* m_swabHint = nullptr;
    int m_closeUpPatch = 0;
    engine::RefPtr<engine::Sprite> m_wipedPatch;
    bool m_closeUpActive = false;
    bool m_swabHintShown = false;
    bool m_wipeStarted = false;
    bool m_swabReturning = false;
};

} // namespace face
