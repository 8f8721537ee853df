#pragma once
// DesktopBridge: the platform services of the game, done the way a Linux desktop does them.

#include "game/core/bridge/PlatformBridge.hpp"
#include "hosts/desktop/services/AlbumFolder.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace desktop {

class Dialogs;

/// Settings of the desktop services.
struct DesktopServicesConfig {
    std::string albumFolder;                  ///< where album copies go (see albumDir())
    std::string promoUrl;                     ///< checked address (see resolvePromoUrl())
    std::string emailProgram = "xdg-email";   ///< mail composer launcher, argv[0]
    std::string openProgram = "xdg-open";     ///< web browser launcher, argv[0]
    /// Seconds from a launcher's start within which its failure is told to the
    /// player. A launcher that found no running program may run the browser or
    /// composer itself and return with it, much later: a failure then is only logged.
    double tellFailuresWithin = 20.0;
};

/// Exit confirmation through Dialogs, album = the picture moved into the album folder
/// reported back through PictureSharing::pictureDidSave, e-mail and web site
/// through the desktop's launchers, busy indicator as a flag the host's
/// overlay draws, the app-promotion service a logged no-op. The grown-ups'
/// question in front of e-mail and web site is GatedBridge's, around this one.
///
/// A launcher that cannot be started, or that exits with a failing status
/// (xdg-open and xdg-email exit 1-5 when they could not do it), is logged and
/// told to the player through the trouble notice. The launcher is never waited
/// for: reapChildren() reports its end, on the thread that calls it.
class DesktopBridge : public PlatformBridge {
public:
    /// What the notice says, as keys of the strings tables.
    static constexpr const char* kNoMailText = "No mail program could be opened.";
    static constexpr const char* kNoSiteText = "The web page could not be opened.";
    /// Tells the player something could not be opened; gets the text in the player's language.
    using TroubleNotice = std::function<void(const std::string& text)>;

    /// `dialogs` is not owned and must outlive the bridge. `quit` ends the app.
    DesktopBridge(DesktopServicesConfig config, Dialogs& dialogs, std::function<void()> quit);

    /// Whether the busy indicator is showing.
    bool isBusy() const { return m_busy; }
    /// Told the outcome of every album save, before the game hears it (a session recording).
    void setAlbumReportListener(std::function<void(bool saved)> listener) { m_albumReport = std::move(listener); }
    /// Told each answer to the exit question (true: Leave), before the game ends (a session recording).
    void setExitAnswerListener(std::function<void(bool leave)> listener) { m_exitAnswer = std::move(listener); }
    /// What tells the player that the mail composer or the site did not open; default: the log line alone.
    void setTroubleNotice(TroubleNotice notice) { m_troubleNotice = std::move(notice); }

    void showExitConfirmDlg() override;
    void saveToAlbumWithFile(const std::string& path) override;
    void shareByEmailWithFile(const std::string& path) override;
    void showLoadingIndicator() override { m_busy = true; }
    void hideLoadingIndicator() override { m_busy = false; }
    void openVeltoUrl() override;
    void loadChartBoost() override;

private:
    /// One of the two ways out a launcher opens, for its log lines and its notice.
    struct WayOut {
        const char* tag;        ///< log tag
        const char* noticeText; ///< key of the notice's text
        std::string cannotStart; ///< the log line when the launcher does not start
    };
    void launch(const WayOut& way, const std::vector<std::string>& argv);
    void launcherEnded(const WayOut& way, const std::string& program, int status, double seconds);
    void tell(const WayOut& way);

    DesktopServicesConfig m_config;
    Dialogs& m_dialogs;
    AlbumFolder m_album;
    std::function<void()> m_quit;
    std::function<void(bool)> m_albumReport;
    std::function<void(bool)> m_exitAnswer;
    TroubleNotice m_troubleNotice;
    bool m_busy = false;
    /// Launchers may end after the bridge is gone: their report then goes nowhere.
    std::shared_ptr<DesktopBridge*> m_self = std::make_shared<DesktopBridge*>(this);
};

} // namespace desktop
