#pragma once
// GameTestSupport: the fixture of the game's scene tests: headless GL, real resources, recorded sound and platform calls.

#include "support/SceneTestBase.hpp"

#include "engine/audio/AudioEngine.hpp"
#include "engine/audio/RecordingAudioBackend.hpp"
#include "engine/storage/UserDefault.hpp"
#include "game/core/app/GameSharedService.hpp"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace gametest {

/// The scene fixture on a 480 x 800 surface, plus a temporary user defaults
/// file, recorded sound and a fresh shared game state for every test.
class GameTest : public scenetest::SceneTestBase<480, 800> {
  protected:
    void setUpServices() override {
        GameServicesConfig services;
        services.userDefaultsFile = (m_dir / "UserDefault.xml").string();
        services.audio = std::make_unique<engine::RecordingAudioBackend>(
            [this](const std::string& line) { m_audio.push_back(line); });
        GameServices::install(std::move(services));
        resetSharedState();
    }
    void releaseSharedState() override { resetSharedState(); }

    /// Runs frames until `seconds` of the fixed clock have passed since the start of the run.
    static void runUntil(double seconds) {
        while (director()->getTotalTime() + 1e-6 < seconds)
            director()->mainLoop();
    }
    /// Makes `scene` the running scene (one frame).
    static void runScene(engine::Scene* scene) {
        ASSERT_TRUE(scene);
        director()->runWithScene(scene);
        frames(1);
    }
    static engine::Node* running(const std::string& name) { return findByClass(director()->getRunningScene(), name); }
    static long count(const std::vector<std::string>& lines, const std::string& line) {
        return std::count(lines.begin(), lines.end(), line);
    }
    std::string writable() const { return engine::FileUtils::instance().getWritablePath(); }
    /// Where scene tests leave pictures worth looking at (kept after the run).
    static std::filesystem::path artifactDir() {
        std::filesystem::path dir = std::filesystem::path(CLINIC_BINARY_DIR) / "test-artifacts" / "game";
        std::filesystem::create_directories(dir);
        return dir;
    }

    std::vector<std::string> m_audio;

  private:
    static void resetSharedState() {
        GameSharedService* state = GameSharedService::getGameInstance();
        state->m_patientId = 0;
        state->m_patientNode.reset();
        state->m_insideViewNode.reset();
        state->m_musicOn = true;
    }
};

} // namespace gametest
