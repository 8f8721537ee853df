// A recorded session, read back by the script parser and played by the
// runner, gives the same inputs at the same frames.

#include "hosts/desktop/script/Script.hpp"
#include "hosts/desktop/script/ScriptRecorder.hpp"
#include "hosts/desktop/script/ScriptRunner.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace driver;

namespace {

/// Writes every input with the number of frames run before it. Accelerometer
/// samples are written when they change: the runner repeats the last one
/// before every frame, and the game keeps only the last one anyway.
class Timeline : public DriverTarget {
public:
    std::vector<std::string> events;
    int frames = 0;

    void runFrame() override { ++frames; }
    void touchDown(int id, engine::Vec2 p) override { touch("down", id, p); }
    void touchMove(int id, engine::Vec2 p) override { touch("move", id, p); }
    void touchUp(int id, engine::Vec2 p) override { touch("up", id, p); }
    void touchCancel(int id, engine::Vec2 p) override { touch("cancel", id, p); }
    void keyBack() override { add("back"); }
    void keyMenu() override { add("menu"); }
    void accelerate(float x, float y, float z) override {
        const std::string sample = "accel " + scriptNumber(x) + " " + scriptNumber(y) + " " + scriptNumber(z);
        if (sample != m_lastSample) add(sample);
        m_lastSample = sample;
    }
    void enterBackground() override { add("background"); }
    void enterForeground() override { add("foreground"); }
    void contextLost() override { add("context-lost"); }
    void setAlbumReply(bool saved) override { add(saved ? "album 1" : "album 0"); }
    void resize(int width, int height) override { add("resize " + std::to_string(width) + " " + std::to_string(height)); }
    void safeArea(int l, int t, int r, int b) override {
        add("insets " + std::to_string(l) + " " + std::to_string(t) + " " + std::to_string(r) + " " + std::to_string(b));
    }
    void setGateAnswer(const std::string& answer) override { add("gate-answer " + answer); }
    void replyToGate(const std::string& reply) override { add("gate-reply " + reply); }
    void replyToExit(bool leave) override { add(leave ? "exit-reply leave" : "exit-reply stay"); }
    bool screenshot(const std::string&) override { return true; }
    bool dump(const std::string&) override { return true; }

    void add(const std::string& what) { events.push_back(std::to_string(frames) + " " + what); }

private:
    void touch(const char* verb, int id, engine::Vec2 p) {
        add(std::string(verb) + " " + std::to_string(id) + " " + scriptNumber(p.x) + " " + scriptNumber(p.y));
    }
    std::string m_lastSample;
};

} // namespace

TEST(ScriptRecorder, ReplayGivesTheSameInputsAtTheSameFrames) {
    std::ostringstream script;
    ScriptRecorder recorder([&script](const std::string& line) { script << line << '\n'; });
    Timeline live; // what the window did, frame by frame
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            ++live.frames;
            recorder.frameRan();
        }
    };
    recorder.comment("recorded by a test; ids and points must survive");
    const engine::Vec2 odd(123.456789f, 1.0f / 3.0f), far(319.99997f, 0.000123f);
    recorder.touchDown(0, odd), live.touchDown(0, odd);  // before the first frame
    frames(1);
    recorder.touchDown(7, far), live.touchDown(7, far);  // two inputs between the same frames
    recorder.touchMove(0, far), live.touchMove(0, far);
    frames(7);
    recorder.touchUp(0, far), live.touchUp(0, far);
    recorder.touchCancel(7, odd), live.touchCancel(7, odd);
    frames(3601 * 2 + 13);                                // longer than one wait line holds
    recorder.accelerate(2, 0, 0), live.accelerate(2, 0, 0);
    frames(1);
    recorder.accelerate(-2, 0, 0), live.accelerate(-2, 0, 0);
    frames(1);
    recorder.accelerate(0.0123, -0.98, 0.1), live.accelerate(0.0123f, -0.98f, 0.1f);
    frames(2);
    recorder.keyMenu(), live.keyMenu();
    recorder.keyBack(), live.keyBack();
    recorder.background(), live.enterBackground();
    recorder.foreground(), live.enterForeground();
    recorder.albumReply(true);                            // the default: nothing to write
    frames(5);
    recorder.albumReply(false), live.setAlbumReply(false);
    recorder.albumReply(false);
    recorder.touchDown(0, odd), live.touchDown(0, odd);
    frames(4);
    recorder.albumReply(true), live.setAlbumReply(true);
    frames(11);
    recorder.finish();
    EXPECT_EQ(recorder.pendingFrames(), 0);

    const ParsedScript parsed = parseScript(script.str());
    ASSERT_FALSE(parsed.error) << *parsed.error << "\n" << script.str();
    Timeline replay;
    ScriptRunner runner(replay);
    ASSERT_EQ(runner.run(parsed.commands), "");
    EXPECT_EQ(replay.events, live.events) << script.str();
    EXPECT_EQ(replay.frames, live.frames);
    EXPECT_NE(script.str().find("# recorded by a test"), std::string::npos);
    EXPECT_EQ(script.str().find("album-reply 1\ndown"), std::string::npos) << "the default reply is not written";
}

// What the game's dialogs were answered is written at the frame it was
// answered; the replay gets each answer at that frame, and after Leave nothing.
TEST(ScriptRecorder, DialogAnswersReplayAtTheirFramesAndLeaveEndsTheReplay) {
    std::ostringstream script;
    ScriptRecorder recorder([&script](const std::string& line) { script << line << '\n'; });
    Timeline live;
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) ++live.frames, recorder.frameRan();
    };
    using End = ScriptRecorder::GateEnd;
    recorder.holdGateQuestions(), live.setGateAnswer("wait");
    frames(3);
    recorder.touchUp(0, {48, 485}), live.touchUp(0, {48, 485}); // the badge asks the question
    frames(40);                                                   // the grown-up reads and keys in
    recorder.gateAnswered(End::Wrong), live.replyToGate("wrong");
    frames(2);
    recorder.gateAnswered(End::Closed), live.replyToGate("close");
    recorder.gateAnswered(End::Right), live.replyToGate("right");
    frames(9);
    recorder.keyBack(), live.keyBack();
    frames(5);
    recorder.exitAnswered(false), live.replyToExit(false);
    frames(7);
    recorder.exitAnswered(true), live.replyToExit(true);
    recorder.touchDown(1, {1, 1}); // in the same turn as Leave: the game had ended
    recorder.finish();

    const ParsedScript parsed = parseScript(script.str());
    ASSERT_FALSE(parsed.error) << *parsed.error << "\n" << script.str();
    Timeline replay;
    ScriptRunner runner(replay);
    ASSERT_EQ(runner.run(parsed.commands), "");
    EXPECT_EQ(replay.events, live.events) << script.str();
    EXPECT_EQ(replay.frames, live.frames);
    EXPECT_TRUE(runner.gameEnded());
    EXPECT_EQ(script.str().find("gate-answer wait\n"), 0u) << "held before any input: " << script.str();
}

TEST(ScriptRecorder, FileSinkWritesEachLineAtOnceAndRefusesAnUnwritablePath) {
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "recorder-sink.script";
    {
        ScriptRecorder recorder(ScriptRecorder::fileSink(path.string()));
        recorder.frameRan();
        recorder.keyMenu();
        std::ifstream in(path); // read while the recorder still runs: nothing is held back
        std::stringstream text;
        text << in.rdbuf();
        EXPECT_EQ(text.str(), "wait 0.0166666667\nkey menu\n");
    }
    std::filesystem::remove(path);
    EXPECT_FALSE(ScriptRecorder::fileSink("/nonexistent-dir/x.script"));
}

TEST(ScriptRecorder, SizesOutsideTheReplaysRangeAreRecordedAsTheNearestItAccepts) {
    std::vector<std::string> lines;
    ScriptRecorder recorder([&](const std::string& line) { lines.push_back(line); });
    const int sizes[][2] = {{10, 10}, {1, 1}, {8200, 300}, {20000, 20000}, {16, 4096}, {540, 960}};
    for (const auto& size : sizes) recorder.resize(size[0], size[1]);
    EXPECT_EQ(lines, (std::vector<std::string>{"resize 16 16", "resize 16 16", "resize 4096 300", "resize 4096 4096",
                                               "resize 16 4096", "resize 540 960"}));
    std::string script;
    for (const std::string& line : lines) script += line + "\n";
    const ParsedScript parsed = parseScript(script);
    ASSERT_FALSE(parsed.error) << *parsed.error;
    EXPECT_EQ(parsed.commands.size(), lines.size());

    const struct {
        int width, height, replayWidth, replayHeight;
    } launches[] = {{540, 960, 540, 960}, {8192, 4096, 4096, 2048}, {300, 8000, 154, 4096}, {4096, 16, 4096, 16}};
    for (const auto& l : launches) {
        int width = l.width, height = l.height;
        ScriptRecorder::replaySize(width, height);
        EXPECT_EQ(width, l.replayWidth) << l.width << "x" << l.height;
        EXPECT_EQ(height, l.replayHeight) << l.width << "x" << l.height;
    }
}
