#include "hosts/desktop/services/DesktopBridge.hpp"

#include "engine/base/Log.hpp"
#include "game/core/bridge/PictureSharing.hpp"
#include "game/core/strings/LocalisedStrings.hpp"
#include "hosts/desktop/services/Dialogs.hpp"
#include "hosts/desktop/services/PromoSettings.hpp"
#include "hosts/desktop/services/Spawn.hpp"

namespace desktop {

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
    if (!spawnDetached(argv))
        engine::log("EMAIL", "no mail composer: cannot start '%s'; the picture stays at '%s'",
                    m_config.emailProgram.c_str(), path.c_str());
}

void DesktopBridge::openVeltoUrl() {
    if (!isAcceptablePromoUrl(m_config.promoUrl)) {
        engine::log("PROMO", "no usable promotion address is set");
        return;
    }
    if (!spawnDetached({m_config.openProgram, m_config.promoUrl}))
        engine::log("PROMO", "no web browser: cannot start '%s' for %s", m_config.openProgram.c_str(),
                    m_config.promoUrl.c_str());
}

void DesktopBridge::loadChartBoost() {
    engine::logInfo("BRIDGE", "loadChartBoost: no app-promotion service on the desktop");
}

} // namespace desktop
