// The services a host installs: what a partial install keeps, where the store goes, what reset leaves.

#include "game/core/services/GameServices.hpp"

#include "engine/assets/FileUtils.hpp"
#include "engine/audio/AudioEngine.hpp"
#include "engine/audio/RecordingAudioBackend.hpp"
#include "engine/storage/UserDefault.hpp"
#include "game/core/bridge/PlatformBridge.hpp"
#include "game/core/bridge/RecordingPlatformBridge.hpp"
#include "game/core/strings/DeviceLanguage.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class GameServicesTest : public ::testing::Test {
  protected:
    void TearDown() override { GameServices::reset(); }
};

} // namespace

TEST_F(GameServicesTest, EachInstallSetsOnlyWhatItCarries) {
    std::vector<std::string> calls, lines, sounds;
    RecordingPlatformBridge bridge([&](const std::string& line) { calls.push_back(line); });
    GameServicesConfig first;
    first.resourceRoot = "/res";
    first.writableDir = "/data";
    first.language = "ja_JP.UTF-8";
    first.bridge = &bridge;
    first.logSink = [&](const std::string& line) { lines.push_back(line); };
    GameServices::install(std::move(first));

    // A later piece (the sound, as Android installs it at load) leaves the rest as it was.
    GameServicesConfig second;
    second.audio = std::make_unique<engine::RecordingAudioBackend>([&](const std::string& l) { sounds.push_back(l); });
    GameServices::install(std::move(second));

    EXPECT_EQ(engine::FileUtils::instance().getWritablePath(), "/data/");
    EXPECT_EQ(engine::UserDefault::instance().filePath(), "/data/UserDefault.xml");
    EXPECT_EQ(localisation::deviceLanguage(), "ja_JP.UTF-8");
    EXPECT_EQ(setPlatformBridge(&bridge), &bridge) << "the bridge installed first is still the one";
    engine::log("TEST", "to the installed sink");
    EXPECT_EQ(lines, (std::vector<std::string>{"TEST: to the installed sink"}));
    engine::AudioEngine::instance().playEffect("a.wav");
    EXPECT_FALSE(sounds.empty()) << "the sound backend of the second install plays";

    GameServices::reset();
    EXPECT_NE(engine::FileUtils::instance().getWritablePath(), "/data/") << "back to the default folder";
    EXPECT_EQ(setPlatformBridge(nullptr), nullptr);
}

TEST_F(GameServicesTest, AStoreFileOfItsOwnWinsOverTheWritableFolder) {
    GameServicesConfig config;
    config.writableDir = "/data/";
    config.userDefaultsFile = "/elsewhere/store.xml";
    GameServices::install(std::move(config));
    EXPECT_EQ(engine::FileUtils::instance().getWritablePath(), "/data/");
    EXPECT_EQ(engine::UserDefault::instance().filePath(), "/elsewhere/store.xml");
}
