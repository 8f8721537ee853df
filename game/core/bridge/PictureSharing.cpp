#include "game/core/bridge/PictureSharing.hpp"

#include "engine/base/Log.hpp"
#include "engine/storage/UserDefault.hpp"
#include "game/core/bridge/AlbumCounter.hpp"
#include "game/core/bridge/PlatformBridge.hpp"

namespace {

PictureSharing::SaveAnswer& saveAnswer() {
    static PictureSharing::SaveAnswer s_answer;
    return s_answer;
}

std::string& lastHandedOver() {
    static std::string s_path;
    return s_path;
}

} // namespace

PictureSharing::SaveAnswer PictureSharing::setSaveAnswer(SaveAnswer answer) {
    SaveAnswer previous = std::move(saveAnswer());
    saveAnswer() = std::move(answer);
    return previous;
}

void PictureSharing::saveToAlbumWithFile(const std::string& path) {
    lastHandedOver() = path;
    if (PlatformBridge* bridge = platformBridge())
        bridge->saveToAlbumWithFile(path);
}

void PictureSharing::shareByEmailWithFile(const std::string& path) {
    if (PlatformBridge* bridge = platformBridge())
        bridge->shareByEmailWithFile(path);
}

void PictureSharing::pictureDidSave(int saved) {
    if (saved != 0) {
        AlbumCounter::recordSaved();
        engine::UserDefault::instance().flush();
        engine::logInfo("", ">>>>>>pictureDidSave");
    }
    engine::logInfo("", ">>>>>>lalalalalalalalal>>>>>>>>>");
    // A copy: the answer may install another one.
    if (SaveAnswer answer = saveAnswer()) answer(saved != 0, lastHandedOver());
}
