#pragma once
// RecordingPlatformBridge: the headless backend, one text line per platform call.

#include "game/core/bridge/PlatformBridge.hpp"

#include <functional>
#include <string>

/// Writes each call as one line ("showExitConfirmDlg",
/// "saveToAlbumWithFile /abs/0.png") to its sink. An album save is answered at
/// once, on the calling (GL) thread, with PictureSharing::pictureDidSave(albumReply),
/// and that report is written as its own line ("pictureDidSave 1") after the call.
class RecordingPlatformBridge : public PlatformBridge {
  public:
    /// Receives one finished line, without a newline.
    using Sink = std::function<void(const std::string& line)>;

    /// `sink` may be empty: calls are then only answered, not written.
    explicit RecordingPlatformBridge(Sink sink);

    /// What later album saves report: 1 (default) stored, 0 not stored.
    void setAlbumReply(int reply);
    int albumReply() const;

    /// A sink that appends each line plus '\n' to the file at `path` (created or
    /// truncated now) and flushes it, so the log survives a crash. An unopenable
    /// file gives a sink that drops lines, after one log line.
    static Sink fileSink(const std::string& path);

    void showExitConfirmDlg() override;
    void saveToAlbumWithFile(const std::string& path) override;
    void shareByEmailWithFile(const std::string& path) override;
    void showLoadingIndicator() override;
    void hideLoadingIndicator() override;
    void openVeltoUrl() override;
    void loadChartBoost() override;

  private:
    void write(const std::string& line) const;

    Sink m_sink;
    int m_albumReply = 1;
};
