#pragma once
// DesktopBridge: the platform services of the game, done the way a Linux desktop does them.

#include "game/core/bridge/PlatformBridge.hpp"
#include "hosts/desktop/services/AlbumFolder.hpp"

#include <functional>
#include <string>

namespace desktop {

class Dialogs;

/// Settings of the desktop services.
struct DesktopServicesConfig {
    std::string albumFolder;                  ///< where album copies go (see albumDir())
    std::string promoUrl;                     ///< checked address (see resolvePromoUrl())
    std::string emailProgram = "xdg-email";   ///< mail composer launcher, argv[0]
    std::string openProgram = "xdg-open";     ///< web browser launcher, argv[0]
};

/// Exit confirmation through Dialogs, album = the picture moved into the album folder
/// reported back through PictureSharing::pictureDidSave, e-mail and web site
/// through the desktop's launchers, busy indicator as a flag the host's
/// overlay draws, the app-promotion service a logged no-op. The grown-ups'
/// question in front of e-mail and web site is GatedBridge's, around this one.
class DesktopBridge : public PlatformBridge {
public:
    /// `dialogs` is not owned and must outlive the bridge. `quit` ends the app.
    DesktopBridge(DesktopServicesConfig config, Dialogs& dialogs, std::function<void()> quit);

    /// Whether the busy indicator is showing.
    bool isBusy() const { return m_busy; }
    /// Told the outcome of every album save, before the game hears it (a session recording).
    void setAlbumReportListener(std::function<void(bool saved)> listener) { m_albumReport = std::move(listener); }
    /// Told each answer to the exit question (true: Leave), before the game ends (a session recording).
    void setExitAnswerListener(std::function<void(bool leave)> listener) { m_exitAnswer = std::move(listener); }

    void showExitConfirmDlg() override;
    void saveToAlbumWithFile(const std::string& path) override;
    void shareByEmailWithFile(const std::string& path) override;
    void showLoadingIndicator() override { m_busy = true; }
    void hideLoadingIndicator() override { m_busy = false; }
    void openVeltoUrl() override;
    void loadChartBoost() override;

private:
    DesktopServicesConfig m_config;
    Dialogs& m_dialogs;
    AlbumFolder m_album;
    std::function<void()> m_quit;
    std::function<void(bool)> m_albumReport;
    std::function<void(bool)> m_exitAnswer;
    bool m_busy = false;
};

} // namespace desktop
