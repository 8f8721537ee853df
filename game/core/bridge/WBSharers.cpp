#include "game/core/bridge/WBSharers.hpp"

#include "engine/base/Log.hpp"
#include "engine/storage/UserDefault.hpp"
#include "game/core/bridge/AlbumCounter.hpp"
#include "game/core/bridge/PlatformBridge.hpp"

void WBSharers::saveToAlbumWithFile(const std::string& path) {
    if (PlatformBridge* bridge = platformBridge())
        bridge->saveToAlbumWithFile(path);
}

void WBSharers::shareByEmailWithFile(const std::string& path) {
    if (PlatformBridge* bridge = platformBridge())
        bridge->shareByEmailWithFile(path);
}

void WBSharers::pictureDidSave(int saved) {
    if (saved != 0) {
        AlbumCounter::recordSaved();
        engine::UserDefault::instance().flush();
        engine::logInfo("", ">>>>>>pictureDidSave");
    }
    engine::logInfo("", ">>>>>>lalalalalalalalal>>>>>>>>>");
}
