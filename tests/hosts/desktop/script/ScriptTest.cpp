#include "hosts/desktop/script/Script.hpp"
#include "hosts/desktop/script/ScriptRunner.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

using namespace driver;
using Kind = ScriptCommand::Kind;

TEST(ScriptParse, EveryLineKindWithCommentsAndBlankLines) {
    const auto parsed = parseScript(
        "# a demo\n"
        "wait 0.5\n"
        "\n"
        "tap 160 240   # play\n"
        "down 3 1 2\nmove 3 4 5\nup 3 6 7\ncancel 9 8 9\n"
        "drag 10 20 30 40 1.5\ndrag 0 0 1 1 0.1 2\n"
        "key back\nkey menu\naccel 0.1 -1 0\nshake 2\n"
        "background\nforeground\ncontext-lost\nalbum-reply 0\n"
        "screenshot title-1\ndump after_pick.v2\nresize 800 600\ngate-answer 729\n"
        "gate-answer wait\ngate-reply right\nexit-reply stay\nexit-reply leave\n");
    ASSERT_FALSE(parsed.error) << *parsed.error;
    const std::vector<Kind> kinds = {Kind::Wait,    Kind::Tap,        Kind::Down,        Kind::Move,
                                     Kind::Up,      Kind::Cancel,     Kind::Drag,        Kind::Drag,
                                     Kind::KeyBack, Kind::KeyMenu,    Kind::Accel,       Kind::Shake,
                                     Kind::Background, Kind::Foreground, Kind::ContextLost, Kind::AlbumReply,
                                     Kind::Screenshot, Kind::Dump, Kind::Resize, Kind::GateAnswer,
                                     Kind::GateAnswer, Kind::GateReply, Kind::ExitReply, Kind::ExitReply};
    ASSERT_EQ(parsed.commands.size(), kinds.size());
    for (std::size_t i = 0; i < kinds.size(); ++i) EXPECT_EQ(parsed.commands[i].kind, kinds[i]) << i;
    EXPECT_EQ(parsed.commands[1].line, 4);
    EXPECT_EQ(parsed.commands[1].from, engine::Vec2(160, 240));
    EXPECT_EQ(parsed.commands[2].touchId, 3);
    EXPECT_EQ(parsed.commands[6].touchId, 0);
    EXPECT_EQ(parsed.commands[7].touchId, 2);
    EXPECT_FLOAT_EQ(parsed.commands[6].seconds, 1.5f);
    EXPECT_FLOAT_EQ(parsed.commands[10].accel[1], -1.0f);
    EXPECT_FALSE(parsed.commands[15].flag);
    EXPECT_EQ(parsed.commands[17].name, "after_pick.v2");
    EXPECT_EQ(parsed.commands[18].width, 800);
    EXPECT_EQ(parsed.commands[18].height, 600);
    EXPECT_EQ(parsed.commands[19].name, "729");
    EXPECT_EQ(parsed.commands[20].name, "wait");
    EXPECT_EQ(parsed.commands[21].name, "right");
    EXPECT_FALSE(parsed.commands[22].flag);
    EXPECT_TRUE(parsed.commands[23].flag);
}

TEST(ScriptParse, BadLinesStopWithTheirLineNumber) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"wait 1\njump 3\n", "line 2: unknown command 'jump'"},
        {"tap 1 x\n", "line 1: bad number 'x'"},
        {"wait\n", "line 1: 'wait' takes 1 argument(s)"},
        {"wait -1\n", "line 1: negative duration"},
        {"wait nan\n", "line 1: bad number 'nan'"},
        {"down 10 1 1\n", "line 1: bad touch id '10' (0-9)"},
        {"key home\n", "line 1: unknown key 'home' (back or menu)"},
        {"album-reply 2\n", "line 1: album-reply takes 0 or 1"},
        {"\n\nscreenshot ../etc/x\n", "line 3: bad name '../etc/x' (letters, digits, - _ .)"},
        {"dump .hidden\n", "line 1: bad name '.hidden' (letters, digits, - _ .)"},
        {"drag 1 2 3 4\n", "line 1: 'drag' takes 5 or 6 arguments"},
        // Beyond INT_MAX frames the count would wrap and the wait do nothing.
        {"wait 1\nwait 1e30\n", "line 2: duration 1e+30 s is longer than the 35791394 s a script can count in frames"},
        {"shake 4e7\n", "line 1: duration 4e+07 s is longer than the 35791394 s a script can count in frames"},
        {"drag 1 2 3 4 1e9\n", "line 1: duration 1e+09 s is longer than the 35791394 s a script can count in frames"},
        {"wait 1e39\n", "line 1: bad number '1e39'"},
        {"resize 800\n", "line 1: 'resize' takes 2 argument(s)"},
        {"resize 800 9000\n", "line 1: bad size '800 9000' (whole pixels, 16-4096)"},
        {"resize 8 600\n", "line 1: bad size '8 600' (whole pixels, 16-4096)"},
        {"resize 80.5 600\n", "line 1: bad size '80.5 600' (whole pixels, 16-4096)"},
        {"insets 0 0 0\n", "line 1: 'insets' takes 4 argument(s)"},
        {"insets 0 -1 0 0\n", "line 1: bad inset '-1' (whole pixels, 0-4096)"},
        {"insets 0 0 9000 0\n", "line 1: bad inset '9000' (whole pixels, 0-4096)"},
        {"gate-answer maybe\n", "line 1: gate-answer takes right, wrong, close, wait or digits"},
        {"gate-reply wait\n", "line 1: gate-reply takes right, wrong, close or digits"},
        {"gate-reply 5x\n", "line 1: gate-reply takes right, wrong, close or digits"},
        {"exit-reply yes\n", "line 1: exit-reply takes stay or leave"},
        {"exit-reply\n", "line 1: 'exit-reply' takes 1 argument(s)"},
        {"gate-answer\n", "line 1: 'gate-answer' takes 1 argument(s)"},
    };
    for (const auto& [text, error] : cases) {
        const auto parsed = parseScript(text);
        ASSERT_TRUE(parsed.error) << text;
        EXPECT_EQ(*parsed.error, error);
        EXPECT_TRUE(parsed.commands.empty());
    }
}

TEST(ScriptParse, EveryLineEndCountsLinesAndANulIsAnErrorWithItsLine) {
    const struct {
        std::string text;
        std::size_t commands; ///< when there is no error
        std::string error;
    } cases[] = {
        {"wait 1\ntap 1 2\n", 2, ""},
        {"wait 1\r\ntap 1 2\r\n", 2, ""},
        {"wait 1\rtap 1 2\r", 2, ""},
        {"wait 1\r\rtap 1 2", 2, ""},               // an empty line between
        {"wait 1\n\r\ntap 1 2\rkey back\n", 3, ""}, // mixed
        {"wait 1\rbogus\r", 0, "line 2: unknown command 'bogus'"},
        {"wait 1\r\nwait 2\r\nbogus\r\n", 0, "line 3: unknown command 'bogus'"},
        {std::string("wait 1.5\0junk\n", 14), 0, "line 1: a NUL byte in the script"},
        {std::string("wait 1\rwait 2\r# \0 in a comment\r", 31), 0, "line 3: a NUL byte in the script"},
        {std::string("\0", 1), 0, "line 1: a NUL byte in the script"},
    };
    for (const auto& c : cases) {
        const auto parsed = parseScript(c.text);
        if (c.error.empty()) {
            ASSERT_FALSE(parsed.error) << *parsed.error;
            EXPECT_EQ(parsed.commands.size(), c.commands);
            EXPECT_EQ(parsed.commands.back().line, int(c.commands) + (c.text.find("\r\r") != std::string::npos ||
                                                                         c.text.find("\n\r\n") != std::string::npos));
        } else {
            ASSERT_TRUE(parsed.error) << c.error;
            EXPECT_EQ(*parsed.error, c.error);
            EXPECT_TRUE(parsed.commands.empty());
        }
    }
}

TEST(ScriptParse, OddButValidInput) {
    struct Case {
        const char* text;
        Kind kind;
        float seconds;
        int frames;
    };
    const Case cases[] = {
        {"\xEF\xBB\xBFwait 2\n", Kind::Wait, 2.0f, 120},       // a byte-order mark before the first line
        {"wait 1e-45\n", Kind::Wait, 1e-45f, 0},                  // tiny, but a number
        {"wait 1e-50\n", Kind::Wait, 0.0f, 0},                    // underflows to zero
        {"shake 35791394\n", Kind::Shake, 35791394.0f, 2147483520}, // about the longest (a float: 35791392 s)
    };
    for (const Case& c : cases) {
        const auto parsed = parseScript(c.text);
        ASSERT_FALSE(parsed.error) << c.text << ": " << *parsed.error;
        ASSERT_EQ(parsed.commands.size(), 1u) << c.text;
        EXPECT_EQ(parsed.commands[0].kind, c.kind) << c.text;
        EXPECT_FLOAT_EQ(parsed.commands[0].seconds, c.seconds) << c.text;
        EXPECT_EQ(framesFor(parsed.commands[0].seconds), c.frames) << c.text;
    }
}

TEST(ScriptFile, ReadsFilesAndRefusesDirectoriesAndMissingFiles) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("clinic-script-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "folder.script");
    std::ofstream(dir / "bom.script", std::ios::binary) << "\xEF\xBB\xBFtap 1 2\n";
    std::string text, error;
    ASSERT_TRUE(readScriptFile((dir / "bom.script").string(), text, error)) << error;
    EXPECT_EQ(parseScript(text).commands.size(), 1u);
    EXPECT_FALSE(readScriptFile((dir / "folder.script").string(), text, error));
    EXPECT_EQ(error, std::string("script '").append((dir / "folder.script").string()).append("' is refused: a directory, not a regular file"));
    EXPECT_FALSE(readScriptFile((dir / "absent.script").string(), text, error));
    EXPECT_EQ(error, std::string("cannot read script '").append((dir / "absent.script").string()).append("': no such file"));
    std::filesystem::remove_all(dir);
}

namespace {

// Records events as text, one per line, with frames as "F".
class RecordingTarget : public DriverTarget {
public:
    std::ostringstream out;
    bool failWrites = false;
    void runFrame() override { out << "F\n"; }
    void touchDown(int id, engine::Vec2 p) override { out << "down " << id << " " << p.x << " " << p.y << "\n"; }
    void touchMove(int id, engine::Vec2 p) override { out << "move " << id << " " << p.x << " " << p.y << "\n"; }
    void touchUp(int id, engine::Vec2 p) override { out << "up " << id << " " << p.x << " " << p.y << "\n"; }
    void touchCancel(int id, engine::Vec2 p) override { out << "cancel " << id << "\n"; }
    void keyBack() override { out << "back\n"; }
    void keyMenu() override { out << "menu\n"; }
    void accelerate(float x, float y, float z) override { out << "accel " << x << " " << y << " " << z << "\n"; }
    void enterBackground() override { out << "bg\n"; }
    void enterForeground() override { out << "fg\n"; }
    void contextLost() override { out << "lost\n"; }
    void setAlbumReply(bool saved) override { out << "reply " << saved << "\n"; }
    void resize(int w, int h) override { out << "resize " << w << "x" << h << "\n"; }
    void safeArea(int l, int t, int r, int b) override { out << "insets " << l << " " << t << " " << r << " " << b << "\n"; }
    void setGateAnswer(const std::string& answer) override { out << "gate " << answer << "\n"; }
    void replyToGate(const std::string& reply) override { out << "gate-reply " << reply << "\n"; }
    void replyToExit(bool leave) override { out << (leave ? "leave\n" : "stay\n"); }
    bool screenshot(const std::string& name) override { out << "shot " << name << "\n"; return !failWrites; }
    bool dump(const std::string& name) override { out << "dump " << name << "\n"; return !failWrites; }
};

std::string play(const std::string& script, RecordingTarget& target) {
    const auto parsed = parseScript(script);
    EXPECT_FALSE(parsed.error);
    return ScriptRunner(target).run(parsed.commands);
}

} // namespace

TEST(ScriptRunner, TapIsDownOneFrameUpAndWaitRoundsToFrames) {
    RecordingTarget t;
    EXPECT_EQ(play("tap 5 6\nwait 0.05\n", t), "");
    EXPECT_EQ(t.out.str(), "down 0 5 6\nF\nup 0 5 6\nF\nF\nF\n"); // 0.05 s = 3 frames
}

TEST(ScriptRunner, DragMovesEveryFrameAlongTheLineAndLiftsAtTheEnd) {
    RecordingTarget t;
    EXPECT_EQ(play("drag 0 0 30 60 0.05 4\n", t), "");
    EXPECT_EQ(t.out.str(), "down 4 0 0\nF\nmove 4 10 20\nF\nmove 4 20 40\nF\nmove 4 30 60\nup 4 30 60\n");
}

TEST(ScriptRunner, AccelRepeatsEveryFrameAndShakeEndsAtRest) {
    RecordingTarget t;
    EXPECT_EQ(play("accel 0 0 1\nwait 0.03\nshake 0.03\nwait 0.0167\n", t), "");
    EXPECT_EQ(t.out.str(),
              "accel 0 0 1\nF\naccel 0 0 1\nF\n"
              "accel 2 0 0\nF\naccel -2 0 0\nF\n"
              "accel 0 -1 0\nF\n");
}

TEST(ScriptRunner, ResizeAndGateAnswerReachTheTargetBetweenFrames) {
    RecordingTarget t;
    EXPECT_EQ(play("wait 0.0167\nresize 400 900\ninsets 0 80 0 0\ngate-answer wrong\nwait 0.0167\n", t), "");
    EXPECT_EQ(t.out.str(), "F\nresize 400x900\ninsets 0 80 0 0\ngate wrong\nF\n");
}

TEST(ScriptRunner, DialogRepliesReachTheTargetAndLeaveEndsTheGame) {
    RecordingTarget t;
    ScriptRunner runner(t);
    const auto parsed = parseScript("gate-reply 56\nwait 0.0167\nexit-reply stay\nwait 0.0167\nexit-reply leave\n"
                                    "wait 1\ntap 1 1\nscreenshot after\n");
    ASSERT_FALSE(parsed.error);
    EXPECT_EQ(runner.run(parsed.commands), "");
    runner.runFrames(10); // the frames a run adds after its script
    EXPECT_EQ(t.out.str(), "gate-reply 56\nF\nstay\nF\nleave\n") << "after Leave nothing more is played";
    EXPECT_TRUE(runner.gameEnded());
}

TEST(ScriptRunner, AFailedScreenshotStopsTheRunWithItsLine) {
    RecordingTarget t;
    t.failWrites = true;
    EXPECT_EQ(play("wait 0\n\nscreenshot a\nwait 1\n", t), "line 3: cannot write screenshot 'a'");
    EXPECT_EQ(t.out.str(), "shot a\n");
}
