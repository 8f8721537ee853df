#include "game/core/bridge/RecordingPlatformBridge.hpp"

#include "engine/base/Log.hpp"
#include "game/core/bridge/PictureSharing.hpp"

#include <cstdio>
#include <memory>
#include <utility>

RecordingPlatformBridge::RecordingPlatformBridge(Sink sink) : m_sink(std::move(sink)) {}

void RecordingPlatformBridge::setAlbumReply(int reply) {
    m_albumReply = reply;
}

int RecordingPlatformBridge::albumReply() const {
    return m_albumReply;
}

RecordingPlatformBridge::Sink RecordingPlatformBridge::fileSink(const std::string& path) {
    std::shared_ptr<std::FILE> file(std::fopen(path.c_str(), "w"), [](std::FILE* f) {
        if (f)
            std::fclose(f);
    });
    if (!file) {
        engine::log("BRIDGE", "cannot open '%s' for writing", path.c_str());
        return [](const std::string&) {};
    }
    return [file](const std::string& line) {
        std::fprintf(file.get(), "%s\n", line.c_str());
        std::fflush(file.get());
    };
}

void RecordingPlatformBridge::write(const std::string& line) const {
    if (m_sink)
        m_sink(line);
}

void RecordingPlatformBridge::showExitConfirmDlg() {
    write("showExitConfirmDlg");
}

void RecordingPlatformBridge::saveToAlbumWithFile(const std::string& path) {
    write("saveToAlbumWithFile " + path);
    write("pictureDidSave " + std::to_string(m_albumReply));
    PictureSharing::pictureDidSave(m_albumReply);
}

void RecordingPlatformBridge::shareByEmailWithFile(const std::string& path) {
    write("shareByEmailWithFile " + path);
}

void RecordingPlatformBridge::showLoadingIndicator() {
    write("showLoadingIndicator");
}

void RecordingPlatformBridge::hideLoadingIndicator() {
    write("hideLoadingIndicator");
}

void RecordingPlatformBridge::openVeltoUrl() {
    write("openVeltoUrl");
}

void RecordingPlatformBridge::loadChartBoost() {
    write("loadChartBoost");
}
