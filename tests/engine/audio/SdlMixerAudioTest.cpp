/*
 * Runs the audio engine on the SDL_mixer backend, using SDL's dummy driver so that sounds are
 * decoded and played in real time without hardware. Sound files are generated once into a
 * directory shared by the suite, while each test gets a fresh backend. The driver variable must be
 * set before a backend is constructed, because the device is opened during construction. Sounds
 * end by the clock, so tests that wait for an end poll with within() instead of sleeping for a
 * fixed time.
 */
#include "engine/audio/AudioEngine.hpp"
#include "engine/audio/SdlMixerAudioBackend.hpp"

#include "engine/assets/AssetTestSupport.hpp"
#include "engine/assets/FileUtils.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

using namespace engine;
using engine::testing::LogCapture;
using engine::testing::ScratchDir;

namespace {

// Sounds made once for the whole suite with sox and lame, as the resource
// build makes the game's own, plus files that only look like sounds.
class SdlMixerAudioTest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite. The shell commands are chained with &&, so a
    // missing tool or any failed step gives a non-zero status and leaves s_made false.
    static void SetUpTestSuite() {
        s_dir = new ScratchDir();
        const std::string d = s_dir->path();
        const std::string script =
            "cd '" + d + "' && sox -n -r 22050 -c 1 beep.wav synth 0.15 sine 440 && "
            "sox -n -r 22050 -c 1 tone.wav synth 1.0 sine 330 && "
            "lame --quiet tone.wav tone.mp3 && lame --quiet beep.wav beep.mp3 && "
            "head -c 60 tone.wav > truncated.wav && head -c 300 tone.mp3 > truncated.mp3 && "
            "yes 'not a sound' | head -c 4000 > garbage.wav && cp garbage.wav garbage.mp3";
        s_made = std::system(script.c_str()) == 0;
    }
    static void TearDownTestSuite() {
        // The directory was allocated by hand to outlive the single fixtures, so it has to be
        // deleted by hand too.
        delete s_dir;
        s_dir = nullptr;
    }
    void SetUp() override {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs against
        // sounds that were never made.
        ASSERT_TRUE(s_made) << "sox and lame must be installed";
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        FileUtils::instance().setResourceRoot(s_dir->path());
        auto backend = std::make_unique<SdlMixerAudioBackend>();
        // Taken before the move, since the unique_ptr is empty afterwards. The engine owns the
        // backend, so this pointer is usable only while the engine keeps it.
        device = backend.get();
        audio.setBackend(std::move(backend));
    }
    void TearDown() override {
        audio.end();
        FileUtils::instance().setResourceRoot("./");
    }
    // Polls `done` for up to `seconds` (the dummy device plays in real time).
    template <typename F>
    static bool within(double seconds, F done) {
        // A steady clock keeps the deadline right even if the system time is changed during the
        // wait.
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        // The condition is tested before the deadline, so it is checked at least once and success
        // returns without waiting out the rest of the time.
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return true;
    }

    static ScratchDir* s_dir;
    static bool s_made;
    AudioEngine& audio = AudioEngine::instance();
    SdlMixerAudioBackend* device = nullptr;
};

ScratchDir* SdlMixerAudioTest::s_dir = nullptr;
bool SdlMixerAudioTest::s_made = false;

TEST_F(SdlMixerAudioTest, EffectsFromWavAndMp3PlayToTheirEndOrUntilStopped) {
    ASSERT_TRUE(device->isDeviceOpen());
    audio.preloadEffect("beep.wav");
    const unsigned wav = audio.playEffect("beep.wav");
    const unsigned mp3 = audio.playEffect("beep.mp3");
    const unsigned looping = audio.playEffect("beep.wav", true);
    EXPECT_TRUE(audio.isEffectPlaying(wav));
    EXPECT_TRUE(audio.isEffectPlaying(mp3));
    // The beeps last 0.15 s; the limit of 3 s leaves room for a slow machine and costs nothing
    // when they end on time.
    EXPECT_TRUE(within(3.0, [&] { return !audio.isEffectPlaying(wav) && !audio.isEffectPlaying(mp3); }));
    EXPECT_TRUE(audio.isEffectPlaying(looping)); // outlives its 0.15 s of samples
    audio.stopEffect(wav);                        // already over: nothing happens
    EXPECT_TRUE(audio.isEffectPlaying(looping));
    audio.stopEffect(looping);
    EXPECT_FALSE(audio.isEffectPlaying(looping));
}

TEST_F(SdlMixerAudioTest, MoreEffectsThanChannelsAndUnloadWhilePlaying) {
    std::vector<unsigned> ids;
    // All forty loop, so none can end on its own before the count. SDL_mixer starts with 8 mixing
    // channels by default, so the backend has to obtain more.
    for (int i = 0; i < 40; ++i) ids.push_back(audio.playEffect("tone.wav", true));
    int playing = 0;
    for (unsigned id : ids) playing += audio.isEffectPlaying(id) ? 1 : 0;
    EXPECT_EQ(playing, 40);
    audio.unloadEffect("tone.wav"); // frees samples the mixer is using
    // The mixer reads samples from its own audio thread, so no channel may go on playing a sound
    // once its samples are freed.
    for (unsigned id : ids) EXPECT_FALSE(audio.isEffectPlaying(id));
    const unsigned again = audio.playEffect("tone.wav");
    EXPECT_TRUE(audio.isEffectPlaying(again)); // loads afresh
    audio.stopAllEffects();
    EXPECT_FALSE(audio.isEffectPlaying(again));
}

TEST_F(SdlMixerAudioTest, Mp3MusicPausesResumesAndStopsKeepingItsData) {
    audio.preloadBackgroundMusic("tone.mp3");
    audio.playBackgroundMusic("tone.mp3", true);
    audio.setBackgroundMusicVolume(0.2f);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.pauseBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.resumeBackgroundMusic();
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.stopBackgroundMusic();
    // Resume continues paused music only; after a stop it must not start the track again.
    audio.resumeBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    // A plain stop leaves the track playable without another preload.
    audio.playBackgroundMusic("tone.mp3", true);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.stopBackgroundMusic(true);
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
}

TEST_F(SdlMixerAudioTest, MusicPlayedOnceEnds) {
    // No loop argument is given, so the 0.15 s beep plays once and the engine must notice the end
    // without being told to stop.
    audio.playBackgroundMusic("beep.wav");
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    EXPECT_TRUE(within(3.0, [&] { return !audio.isBackgroundMusicPlaying(); }));
}

TEST_F(SdlMixerAudioTest, BrokenFilesLogOnceAndPlaySilence) {
    LogCapture capture;
    for (const char* name : {"garbage.wav", "garbage.mp3", "truncated.wav", "truncated.mp3"}) {
        // The second round repeats the same failures, which is what would reveal a log line per
        // play.
        for (int i = 0; i < 2; ++i) {
            const unsigned id = audio.playEffect(name);
            // A file that cannot be decoded still yields a usable id, so callers need no special
            // case for it.
            EXPECT_NE(id, 0u) << name;
            audio.stopEffect(id);
            audio.playBackgroundMusic(name, true);
            audio.stopBackgroundMusic();
        }
    }
    audio.unloadEffect("garbage.wav");
    // Garbage never decodes: one line each as effect and as music, not one per play.
    for (const char* name : {"garbage.wav", "garbage.mp3"}) {
        int lines = 0;
        // Each comparison adds 0 or 1, so this counts the lines that mention the name.
        for (const std::string& line : capture.withPrefix("AUDIO: ")) lines += line.find(name) != std::string::npos;
        // Each garbage file was tried four times, twice as effect and twice as music, but may log
        // only twice.
        EXPECT_EQ(lines, 2) << name;
    }
    // The device still works afterwards.
    const unsigned good = audio.playEffect("tone.wav");
    EXPECT_TRUE(audio.isEffectPlaying(good));
}

TEST_F(SdlMixerAudioTest, ADeviceThatCannotOpenLogsOnceAndStaysSilent) {
    // Shuts down the backend from SetUp, which opened under the working driver, before the
    // variable is changed.
    audio.end();
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    LogCapture capture;
    auto backend = std::make_unique<SdlMixerAudioBackend>();
    // Asked before the move, while the test still holds the backend.
    EXPECT_FALSE(backend->isDeviceOpen());
    audio.setBackend(std::move(backend));
    // This one line comes from the failed opening. The same count at the end of the test shows
    // that none of the later calls adds another.
    EXPECT_EQ(capture.withPrefix("AUDIO: ").size(), 1u);
    audio.preloadEffect("beep.wav");
    const unsigned id = audio.playEffect("beep.wav");
    // The id is valid even with no device; only the playing state tells that nothing is heard.
    EXPECT_NE(id, 0u);
    EXPECT_FALSE(audio.isEffectPlaying(id));
    audio.stopEffect(id);
    audio.playBackgroundMusic("tone.mp3", true);
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.unloadEffect("beep.wav");
    EXPECT_EQ(capture.withPrefix("AUDIO: ").size(), 1u);
}

} // namespace
