#pragma once
// SwabCloseUp: the cotton swab opens a close-up of a swollen scalp patch that the player wipes clean.

#include "engine/base/RefPtr.hpp"
#include "engine/nodes/Sprite.hpp"

namespace engine {
class Node;
class Sprite;
} // namespace engine

class TQTouchableSprite;

namespace face {

class Blemishes;
class FaceCues;
class ToolTray;
struct FaceStage;

/// Swollen patch -> close-up open (every other tool's rule waits) -> 5 s of
/// wiping in total -> close-up closes, the patch is prepared and the swab flies home.
class SwabCloseUp {
  public:
    SwabCloseUp(FaceCues& cues, const FaceStage& stage, ToolTray& tray, Blemishes& blemishes)
        : m_cues(cues), m_stage(stage), m_tray(tray), m_blemishes(blemishes) {}

    /// Whose close-up picture the panel shows (1..6).
    void setPatient(int patientId) { m_patientId = patientId; }

    /// Movement rule: opens the close-up over an unprepared patch, or wipes while it is open.
    void move(TQTouchableSprite* swab);
    /// The swab is let go: a wipe under way pauses.
    void released();
    /// The swab is home after the close-up: the other tools work again.
    void arrivedHome() { m_swabReturning = false; }

    /// The close-up has faded in: the animated swab shows how to wipe.
    void texiaoTipCallback();
    /// The swelling is wiped away: a pop, then the close-up closes.
    void hongzhongRemove();
    /// The close-up has closed: the patch is prepared, the swab flies home.
    void texiaoTipRemoveCallback();

    bool closeUpActive() const { return m_closeUpActive; }
    bool swabReturning() const { return m_swabReturning; }
    engine::Sprite* closeUpPanel() const { return m_closeUpPanel; }

  private:
    void openCloseUp(TQTouchableSprite* swab);
    void wipeCloseUp(TQTouchableSprite* swab);
    void pauseWipe();

    FaceCues& m_cues;
    const FaceStage& m_stage;
    ToolTray& m_tray;
    Blemishes& m_blemishes;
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
