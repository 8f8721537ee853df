#include "game/core/bridge/WBSharers.hpp"

#include "engine/base/Log.hpp"
#include "engine/storage/UserDefault.hpp"
#include "game/core/bridge/PlatformBridge.hpp"

#include <climits>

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
        engine::UserDefault& store = engine::UserDefault::instance();
        int count = store.getIntegerForKey(kAlbumCounterKey, 0);
        // A damaged store could hold the largest int; stay there rather than wrap
        // to a negative file name.
        if (count < INT_MAX)
            ++count;
        store.setIntegerForKey(kAlbumCounterKey, count);
        store.flush();
        engine::logInfo("", ">>>>>>pictureDidSave");
    }
    engine::logInfo("", ">>>>>>lalalalalalalalal>>>>>>>>>");
}
