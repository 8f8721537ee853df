#include "game/core/services/GameServices.hpp"

#include "engine/assets/FileUtils.hpp"
#include "engine/audio/AudioEngine.hpp"
#include "engine/storage/UserDefault.hpp"
#include "game/core/bridge/PlatformBridge.hpp"
#include "game/core/strings/DeviceLanguage.hpp"

namespace {

std::string withSlash(const std::string& dir) { return dir.empty() || dir.back() == '/' ? dir : dir + "/"; }

} // namespace

void GameServices::install(GameServicesConfig config) {
    engine::FileUtils& files = engine::FileUtils::instance();
    if (config.resourceRoot) files.setResourceRoot(withSlash(*config.resourceRoot));
    if (config.writableDir) {
        files.setWritablePath(withSlash(*config.writableDir));
        if (!config.userDefaultsFile) config.userDefaultsFile = withSlash(*config.writableDir) + "UserDefault.xml";
    }
    if (config.userDefaultsFile) engine::UserDefault::instance().setFilePath(*config.userDefaultsFile);
    if (config.language) localisation::setDeviceLanguage(*config.language);
    if (config.audio) engine::AudioEngine::instance().setBackend(std::move(config.audio));
    if (config.bridge) setPlatformBridge(config.bridge);
    if (config.logSink) engine::setLogSink(std::move(config.logSink));
}

void GameServices::reset() {
    engine::FileUtils::instance().setWritablePath("");
    engine::UserDefault::instance().setFilePath("");
    engine::AudioEngine::instance().setBackend(nullptr);
    setPlatformBridge(nullptr);
    engine::setLogSink(nullptr);
}
