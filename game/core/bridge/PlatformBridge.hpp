#pragma once
// PlatformBridge: the platform services a host offers the game, installed once at start.

#include <string>

/// The seven outgoing platform calls. A host implements them (JNI on Android,
/// desktop services, or the recording backend of the headless driver) and
/// installs its object with setPlatformBridge. Each call is named after the
/// static Java method the Android host reaches (`WBJni.openVeltoUrl`, ...),
/// whose names are fixed, so recordings and both hosts say the same word. Every call is made on the GL
/// thread and returns nothing: the game goes on as if the call had been made.
class PlatformBridge {
  public:
    virtual ~PlatformBridge() = default;

    /// Ask the user whether to leave the app; leaving is the host's business.
    virtual void showExitConfirmDlg() = 0;
    /// Add the PNG at `path` (absolute, in the writable directory) to the photo
    /// album; the host later reports the outcome through PictureSharing::pictureDidSave.
    virtual void saveToAlbumWithFile(const std::string& path) = 0;
    /// Open the mail composer with the PNG at `path` (absolute) attached.
    virtual void shareByEmailWithFile(const std::string& path) = 0;
    /// Show a busy indicator over the game.
    virtual void showLoadingIndicator() = 0;
    /// Hide the busy indicator.
    virtual void hideLoadingIndicator() = 0;
    /// Open the maker's promotion site outside the game (the host knows the address).
    virtual void openVeltoUrl() = 0;
    /// Prepare the app-promotion service; nothing comes back.
    virtual void loadChartBoost() = 0;
};

/// Installs `bridge` (not owned; it must outlive its installation) and returns
/// the previous one. nullptr uninstalls: every call is then a silent no-op.
PlatformBridge* setPlatformBridge(PlatformBridge* bridge);

/// The installed backend, or nullptr (the default).
PlatformBridge* platformBridge();
