#pragma once
// GatedBridge: a platform bridge with the grown-ups' question in front of every way out of the game.

#include "game/core/bridge/PlatformBridge.hpp"

namespace desktop {

class GrownUpsGate;

/// Forwards every call to `inner`, except that the two calls that leave the
/// game, the promotion site (openVeltoUrl) and the mail composer, which hands
/// the picture to another program (shareByEmailWithFile), go through only
/// after the gate's question was answered right. Otherwise nothing happens.
class GatedBridge : public PlatformBridge {
public:
    /// Neither is owned; both must outlive the bridge.
    GatedBridge(PlatformBridge& inner, GrownUpsGate& gate) : m_inner(inner), m_gate(gate) {}

    void showExitConfirmDlg() override { m_inner.showExitConfirmDlg(); }
    void saveToAlbumWithFile(const std::string& path) override { m_inner.saveToAlbumWithFile(path); }
    void shareByEmailWithFile(const std::string& path) override;
    void showLoadingIndicator() override { m_inner.showLoadingIndicator(); }
    void hideLoadingIndicator() override { m_inner.hideLoadingIndicator(); }
    void openVeltoUrl() override;
    void loadChartBoost() override { m_inner.loadChartBoost(); }

private:
    PlatformBridge& m_inner;
    GrownUpsGate& m_gate;
};

} // namespace desktop
