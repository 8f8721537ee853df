#include "hosts/desktop/services/DesktopBridge.hpp"

#include "engine/base/Log.hpp"
#include "game/core/bridge/PictureSharing.hpp"
#include "game/core/strings/LocalisedStrings.hpp"
#include "hosts/desktop/services/Dialogs.hpp"
#include "hosts/desktop/services/PromoSettings.hpp"
#include "hosts/desktop/services/Spawn.hpp"

#include <chrono>

namespace desktop {

namespace {

double steadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

/// The exit statuses xdg-open and xdg-email document, and a shell's for a program it could not run.
const char* launcherFailure(int status) {
    switch (status) {
    case 1: return "error in its command line";
    case 2: return "a file it was given does not exist";
    case 3: return "a tool it needs could not be found";
    case 4: return "the action failed";
    case 5: return "no permission to read a file it was given";
    case 126: return "a program it runs cannot be executed";
    case 127: return "a program it runs was not found";
    default: return status > 128 ? "ended by a signal" : "failed";
    }
}

} // namespace

DesktopBridge::DesktopBridge(DesktopServicesConfig config, Dialogs& dialogs, std::function<void()> quit)
    : m_config(std::move(config)), m_dialogs(dialogs), m_album(m_config.albumFolder), m_quit(std::move(quit)) {}

void DesktopBridge::showExitConfirmDlg() {
    const localisation::LocalisedStrings& table = *localisation::LocalisedStrings::current();
    // Stay first: it is the safe answer, the one closing the dialog gives.
    m_dialogs.ask(table.valueForString("Tiny Clinic"), table.valueForString("Do you want to leave the clinic?"),
                  {table.valueForString("Stay"), table.valueForString("Leave")}, [this](int pressed) {
                      const bool leave = pressed == 1;
                      if (m_exitAnswer) m_exitAnswer(leave);
                      if (leave && m_quit) m_quit();
                  });
}

void DesktopBridge::saveToAlbumWithFile(const std::string& path) {
    const std::string saved = m_album.moveIn(path);
    if (!saved.empty()) engine::logInfo("ALBUM", "saved '%s'", saved.c_str());
    if (m_albumReport) m_albumReport(!saved.empty());
    PictureSharing::pictureDidSave(saved.empty() ? 0 : 1);
}

void DesktopBridge::shareByEmailWithFile(const std::string& path) {
    const std::vector<std::string> argv = {m_config.emailProgram, "--subject", "A picture from Tiny Clinic",
                                           "--attach", path};
    launch({"EMAIL", kNoMailText,
            "no mail composer: cannot start '" + m_config.emailProgram + "'; the picture stays at '" + path + "'"},
           argv);
}

void DesktopBridge::openVeltoUrl() {
    if (!isAcceptablePromoUrl(m_config.promoUrl)) {
        engine::log("PROMO", "no usable promotion address is set");
        return;
    }
    launch({"PROMO", kNoSiteText,
            "no web browser: cannot start '" + m_config.openProgram + "' for " + m_config.promoUrl},
           {m_config.openProgram, m_config.promoUrl});
}

void DesktopBridge::launch(const WayOut& way, const std::vector<std::string>& argv) {
    const double started = steadySeconds();
    const std::weak_ptr<DesktopBridge*> self = m_self;
    const bool running = spawnDetached(argv, [self, way, program = argv[0], started](int status) {
        if (const auto bridge = self.lock()) (*bridge)->launcherEnded(way, program, status, steadySeconds() - started);
    });
    if (running) return;
    engine::log(way.tag, "%s", way.cannotStart.c_str());
    tell(way);
}

void DesktopBridge::launcherEnded(const WayOut& way, const std::string& program, int status, double seconds) {
    if (status == 0) {
        engine::logInfo(way.tag, "'%s' has done its part", program.c_str());
        return;
    }
    const bool inTime = seconds <= m_config.tellFailuresWithin;
    engine::log(way.tag, "'%s' failed after %.1f s: %s (status %d)%s", program.c_str(), seconds,
                launcherFailure(status), status, inTime ? "" : "; too late to tell the player");
    if (inTime) tell(way);
}

void DesktopBridge::tell(const WayOut& way) {
    if (!m_troubleNotice) return;
    m_troubleNotice(localisation::LocalisedStrings::current()->valueForString(way.noticeText));
}

void DesktopBridge::loadChartBoost() {
    engine::logInfo("BRIDGE", "loadChartBoost: no app-promotion service on the desktop");
}

} // namespace desktop
