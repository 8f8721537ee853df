/*
 * Drives the audio engine with a backend that turns calls into text lines, so behaviour can be
 * compared as lists of strings. Calls go from the engine to the backend and through its callback
 * into the fixture's lines, which take() hands over and empties. The tests also query the engine
 * for what is playing, which ids it gave out and which volumes it kept. The last test uses the
 * backend on its own, with a log file in place of the callback.
 */
#include "engine/audio/AudioEngine.hpp"
#include "engine/audio/RecordingAudioBackend.hpp"

#include "engine/assets/AssetTestSupport.hpp"
#include "engine/assets/FileUtils.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace engine;
using engine::testing::LogCapture;
using engine::testing::ScratchDir;

namespace {

// The process-wide engine on a recording backend over a scratch resource root
// that holds every sound the game names.
class RecordingAudioTest : public ::testing::Test {
protected:
    // The files hold only the word "sound", so it is their presence under the resource root that
    // counts here, not their content. The callback captures this fixture, which is why TearDown
    // calls end() while lines still exists.
    void SetUp() override {
        for (const char* name : {"game.mp3", "sub_button.wav", "main_button.wav", "burn.mp3", "penwu.mp3",
                                 "shui.mp3", "laser.mp3"}) {
            root.write(name, "sound");
        }
        FileUtils::instance().setResourceRoot(root.path());
        audio.setBackend(std::make_unique<RecordingAudioBackend>(
            [this](const std::string& line) { lines.push_back(line); }));
    }
    void TearDown() override {
        audio.end();
        FileUtils::instance().setResourceRoot("./");
    }
    // Returns the lines gathered so far and leaves the vector empty, so each comparison covers
    // just the calls made since the previous one.
    std::vector<std::string> take() { return std::exchange(lines, {}); }

    ScratchDir root;
    AudioEngine& audio = AudioEngine::instance();
    std::vector<std::string> lines;
};

using Lines = std::vector<std::string>;

TEST_F(RecordingAudioTest, LaunchSequenceWritesOneLinePerCall) {
    LogCapture capture;
    audio.preloadBackgroundMusic("game.mp3");
    for (const char* effect : {"sub_button.wav", "main_button.wav", "burn.mp3", "penwu.mp3", "shui.mp3"}) {
        audio.preloadEffect(effect);
    }
    audio.playBackgroundMusic("game.mp3", true);
    audio.setBackgroundMusicVolume(0.2f);
    // One line per call, in call order. The volume appears as 0.2, not as the longer decimal
    // expansion of the float.
    EXPECT_EQ(take(), (Lines{"preloadBackgroundMusic game.mp3", "preloadEffect sub_button.wav",
                             "preloadEffect main_button.wav", "preloadEffect burn.mp3", "preloadEffect penwu.mp3",
                             "preloadEffect shui.mp3", "playBackgroundMusic game.mp3 loop",
                             "setBackgroundMusicVolume 0.2"}));
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    EXPECT_FLOAT_EQ(audio.getBackgroundMusicVolume(), 0.2f);
    // All the named files exist, so nothing is logged about missing ones.
    EXPECT_TRUE(capture.lines().empty());
}

TEST_F(RecordingAudioTest, MusicStateDecidesWhichCallsTakeEffect) {
    struct Step {
        const char* call;
        const char* line; // "" when the call changes nothing
        bool playing;     // isBackgroundMusicPlaying afterwards
    };
    // The rows run on one engine and each starts from the state the row before it left, so their
    // order matters. For example, the first pause after play writes a line, the second writes none
    // because the music is already paused, and after a stop resume has nothing to bring back.
    const Step steps[] = {
        {"pause", "", false},  {"resume", "", false}, {"stop", "", false}, // nothing started yet
        {"play", "playBackgroundMusic game.mp3 loop", true},
        {"pause", "pauseBackgroundMusic", false}, {"pause", "", false},
        {"resume", "resumeBackgroundMusic", true}, {"resume", "", true},
        {"stop", "stopBackgroundMusic", false},                            // the music button
        {"pause", "", false}, {"resume", "", false},                       // background, foreground
        {"play", "playBackgroundMusic game.mp3 loop", true},
        {"pause", "pauseBackgroundMusic", false},
        {"stop", "stopBackgroundMusic", false}, {"resume", "", false},     // stopped while paused
        {"release", "stopBackgroundMusic release", false},
    };
    for (const Step& step : steps) {
        const std::string call = step.call;
        if (call == "play") audio.playBackgroundMusic("game.mp3", true);
        if (call == "pause") audio.pauseBackgroundMusic();
        if (call == "resume") audio.resumeBackgroundMusic();
        if (call == "stop") audio.stopBackgroundMusic();
        if (call == "release") audio.stopBackgroundMusic(true);
        // Testing the first character turns "" into an empty list; Lines{""} would instead expect
        // one blank line.
        EXPECT_EQ(take(), *step.line ? Lines{step.line} : Lines{}) << call;
        EXPECT_EQ(audio.isBackgroundMusicPlaying(), step.playing) << call;
    }
    // Music can be played again after a release. The loop argument is left out here and the line
    // has no "loop" suffix, so the default is to play once.
    audio.playBackgroundMusic("game.mp3");
    EXPECT_EQ(take(), (Lines{"playBackgroundMusic game.mp3"}));
}

TEST_F(RecordingAudioTest, EffectsGetIncreasingIdsAndStopByThem) {
    const unsigned first = audio.playEffect("sub_button.wav");
    const unsigned laser = audio.playEffect("laser.mp3", true);
    const unsigned again = audio.playEffect("laser.mp3", true);
    EXPECT_NE(first, 0u);
    // Ids rise by one per play, whatever the sound and whether or not it loops.
    EXPECT_EQ(laser, first + 1);
    EXPECT_EQ(again, first + 2);
    audio.stopEffect(again); // only the last instance stops
    EXPECT_TRUE(audio.isEffectPlaying(laser));
    EXPECT_FALSE(audio.isEffectPlaying(again));
    // Id 0 is never handed out, so this stops nothing, yet the call is still recorded as
    // "stopEffect 0" in the list below.
    audio.stopEffect(0);
    // Unloading ends the instance of this sound that is still playing and leaves the other sound
    // alone.
    audio.unloadEffect("laser.mp3");
    EXPECT_FALSE(audio.isEffectPlaying(laser));
    EXPECT_TRUE(audio.isEffectPlaying(first));
    audio.stopAllEffects();
    EXPECT_FALSE(audio.isEffectPlaying(first));
    // The expected lines are built from the returned ids, because the engine is shared and earlier
    // tests may already have advanced its counter.
    const auto id = [](unsigned n) { return std::to_string(n); };
    EXPECT_EQ(take(), (Lines{"playEffect sub_button.wav -> " + id(first), "playEffect laser.mp3 loop -> " + id(laser),
                             "playEffect laser.mp3 loop -> " + id(again), "stopEffect " + id(again), "stopEffect 0",
                             "unloadEffect laser.mp3", "stopAllEffects"}));
    // A new backend never reuses an old id.
    audio.setBackend(std::make_unique<RecordingAudioBackend>());
    // The counter therefore belongs to the engine, not the backend: the last id was again, and the
    // first play on the new backend continues from it.
    EXPECT_EQ(audio.playEffect("burn.mp3"), again + 1);
}

TEST_F(RecordingAudioTest, ManyOneShotEffectsEndTheOldestButLoopsPlayOn) {
    const unsigned loop = audio.playEffect("laser.mp3", true);
    std::vector<unsigned> shots;
    // Starts three times as many one-shots as there are voices, so every voice open to them is
    // taken over more than once.
    for (std::size_t i = 0; i < 3 * RecordingAudioBackend::kVoices; ++i) shots.push_back(audio.playEffect("burn.mp3"));
    EXPECT_TRUE(audio.isEffectPlaying(loop));
    EXPECT_TRUE(audio.isEffectPlaying(shots.back()));
    std::size_t playing = 0;
    // Were kVoices 4, twelve shots would start, the loop would hold one voice, and the last three
    // shots would still be playing.
    for (unsigned id : shots) playing += audio.isEffectPlaying(id) ? 1 : 0;
    EXPECT_EQ(playing, RecordingAudioBackend::kVoices - 1) << "one voice is the loop's";
    EXPECT_FALSE(audio.isEffectPlaying(shots.front())) << "the oldest went first";
}

TEST_F(RecordingAudioTest, AMissingSoundLogsOnceAndStillGetsAnId) {
    LogCapture capture;
    // The same missing name is played twice: the ids differ, but the complaint is logged the first
    // time only.
    const unsigned a = audio.playEffect("nothing.wav");
    const unsigned b = audio.playEffect("nothing.wav");
    audio.playBackgroundMusic("nothing.mp3", true);
    EXPECT_NE(a, 0u);
    EXPECT_NE(a, b);
    EXPECT_FALSE(audio.isEffectPlaying(a));
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    // Stopping an id that never sounded is harmless and is recorded like any other stop.
    audio.stopEffect(a);
    // Three plays of two missing names: nothing.wav accounts for one line despite its two plays,
    // nothing.mp3 for the other.
    EXPECT_EQ(capture.withPrefix("FILE: ").size(), 2u); // one per missing name
    EXPECT_EQ(take(), (Lines{"playEffect nothing.wav -> " + std::to_string(a),
                             "playEffect nothing.wav -> " + std::to_string(b),
                             "playBackgroundMusic nothing.mp3 loop", "stopEffect " + std::to_string(a)}));
}

TEST_F(RecordingAudioTest, VolumesAreClampedAndWrittenInShortForm) {
    // Volumes are kept within 0 to 1. NaN needs its own row because every ordered comparison with
    // it is false, so a simple range check could let it through; it must become 0.
    const struct {
        float given;
        float kept;
        const char* text;
    } cases[] = {{0.2f, 0.2f, "0.2"}, {1.5f, 1.0f, "1"}, {-1.0f, 0.0f, "0"}, {NAN, 0.0f, "0"}, {0.75f, 0.75f, "0.75"}};
    for (const auto& c : cases) {
        audio.setBackgroundMusicVolume(c.given);
        audio.setEffectsVolume(c.given);
        // Compared exactly, since a value already in range has to come back unchanged.
        EXPECT_EQ(audio.getBackgroundMusicVolume(), c.kept);
        EXPECT_EQ(audio.getEffectsVolume(), c.kept);
        EXPECT_EQ(take(), (Lines{std::string("setBackgroundMusicVolume ") + c.text,
                                 std::string("setEffectsVolume ") + c.text}));
    }
}

TEST(RecordingAudioBackend, WritesEveryLineToItsFileAsItGoes) {
    ScratchDir dir;
    const std::string file = dir / "audio.log";
    {
        RecordingAudioBackend backend;
        ASSERT_TRUE(backend.openFile(file));
        // The caller supplies the id here, as the engine does otherwise. The line shows the short
        // name and not the resolved path.
        backend.playEffect(7, "sub_button.wav", "/x/sub_button.wav", false);
        backend.stopEffect(7);
        // Read while the backend is still open, so each line must reach the file at once and not
        // wait for the destructor.
        EXPECT_EQ(ScratchDir::read(file), "playEffect sub_button.wav -> 7\nstopEffect 7\n");
    }
    LogCapture capture;
    RecordingAudioBackend backend;
    // The parent directories do not exist. Opening reports this through its result and a single
    // log line.
    EXPECT_FALSE(backend.openFile(dir / "no/such/dir/audio.log"));
    EXPECT_EQ(capture.withPrefix("AUDIO: ").size(), 1u);
}

} // namespace
