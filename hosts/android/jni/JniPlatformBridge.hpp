#pragma once
// JniPlatformBridge: the platform services of the Android app, reached through JNI.

#include "game/core/bridge/PlatformBridge.hpp"

#include <string>

/// Calls the static methods of the Java class WBJni. A call whose thread,
/// class or method cannot be found, or whose Java method throws, does nothing
/// and leaves no exception pending.
class JniPlatformBridge : public PlatformBridge {
  public:
    /// Full slash-separated class path of the Java bridge class.
    static constexpr const char* kBridgeClass = "com/tinyclinic/game/WBJni";

    void showExitConfirmDlg() override;
    void saveToAlbumWithFile(const std::string& path) override;
    void shareByEmailWithFile(const std::string& path) override;
    void showLoadingIndicator() override;
    void hideLoadingIndicator() override;
    void openVeltoUrl() override;
    void loadChartBoost() override;
};
