#pragma once
// GatedBridge: a platform bridge with the grown-ups' question in front of every way out of the game.

#include "game/core/bridge/PlatformBridge.hpp"

#include <functional>

namespace desktop {

class GrownUpsGate;
enum class GateOutcome;

/// Forwards every call to `inner`, except that the two calls that leave the
/// game, the promotion site (openVeltoUrl) and the mail composer, which hands
/// the picture to another program (shareByEmailWithFile), go through only
/// after the gate's question was answered right. Otherwise nothing happens.
///
/// Each question is logged with how it was answered (closed, wrong, right),
/// never with its words, which are the answer. After three wrong answers in
/// a row the question is not asked again for five seconds: a way out asked
/// for meanwhile stays closed, is logged, and the pause notice tells the
/// player. A right answer starts the count again; closing the question
/// neither counts nor starts it again.
class GatedBridge : public PlatformBridge {
public:
    static constexpr int kWrongInARow = 3;
    static constexpr double kPauseSeconds = 5.0;

    /// Seconds on a clock that only goes forward; the window's steady clock,
    /// the headless run's frames.
    using Clock = std::function<double()>;
    /// Tells the player the question waits; gets the whole seconds left (>= 1).
    using PauseNotice = std::function<void(int secondsLeft)>;

    /// Neither is owned; both must outlive the bridge. Without `clock`, std::chrono::steady_clock.
    GatedBridge(PlatformBridge& inner, GrownUpsGate& gate, Clock clock = {});

    /// What tells the player about the pause; default: the log line alone.
    void setPauseNotice(PauseNotice notice) { m_notice = std::move(notice); }
    /// Told how each question ended, before a way out opens (a recording writes it down).
    void setOutcomeListener(std::function<void(GateOutcome)> listener) { m_outcomes = std::move(listener); }

    void showExitConfirmDlg() override { m_inner.showExitConfirmDlg(); }
    void saveToAlbumWithFile(const std::string& path) override { m_inner.saveToAlbumWithFile(path); }
    void shareByEmailWithFile(const std::string& path) override;
    void showLoadingIndicator() override { m_inner.showLoadingIndicator(); }
    void hideLoadingIndicator() override { m_inner.hideLoadingIndicator(); }
    void openVeltoUrl() override;
    void loadChartBoost() override { m_inner.loadChartBoost(); }

private:
    void letThrough(const char* wayOut, std::function<void()> open);
    bool settle(const char* wayOut, GateOutcome outcome);
    bool waitsOutThePause(const char* wayOut);
    void countWrong(const char* wayOut);

    PlatformBridge& m_inner;
    GrownUpsGate& m_gate;
    Clock m_clock;
    PauseNotice m_notice;
    std::function<void(GateOutcome)> m_outcomes;
    int m_wrongInARow = 0;
    double m_pausedUntil = -1.0; ///< clock seconds; the question is not asked before
};

} // namespace desktop
