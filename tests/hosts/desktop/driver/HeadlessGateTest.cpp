// End to end: the real binary's promotion button asks the grown-ups' question; only the right answer reaches the platform.

#include "support/HeadlessRunSupport.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;
using headless::occurrences;
using headless::readText;

TEST(HeadlessGate, ThePromotionSiteOpensOnlyAfterTheRightAnswer) {
    ASSERT_TRUE(fs::exists(headless::kBinary)) << "build the tiny-clinic target first";
    const fs::path script = fs::path(CLINIC_SOURCE_DIR) / "tests" / "hosts" / "desktop" / "driver" / "gate_title.script";
    const fs::path out = fs::path(CLINIC_BINARY_DIR) / "test-artifacts" / "desktop" / "gate_title";
    ASSERT_EQ(headless::runScript(script, out, "540x960"), 0) << readText(out / "stdout.txt");

    const std::string bridge = readText(out / "bridge.log");
    EXPECT_EQ(occurrences(bridge, "openVeltoUrl"), 1u) << bridge;
    const std::string log = readText(out / "log.txt");
    EXPECT_EQ(occurrences(log, "GATE: question closed; the promotion site stays closed"), 1u) << log;
    // "wrong" and the digits 000 both refuse (the seeds are fixed headless, and the third question is not 000).
    EXPECT_EQ(occurrences(log, "GATE: wrong answer; the promotion site stays closed"), 2u) << log;
    EXPECT_EQ(occurrences(log, "GATE: answered; opening the promotion site"), 1u);
    // The game stayed on the title throughout: a refused question does nothing else.
    for (const char* name : {"refused", "opened"})
        EXPECT_EQ(headless::readDump(out, name)["sceneStack"], nlohmann::json::array({"TitleScene"})) << name;
}

TEST(HeadlessGate, ThreeWrongAnswersPauseTheQuestionForFiveSecondsOfFrames) {
    ASSERT_TRUE(fs::exists(headless::kBinary)) << "build the tiny-clinic target first";
    const fs::path script = fs::path(CLINIC_SOURCE_DIR) / "tests" / "hosts" / "desktop" / "driver" / "gate_pause.script";
    const fs::path out = fs::path(CLINIC_BINARY_DIR) / "test-artifacts" / "desktop" / "gate_pause";
    ASSERT_EQ(headless::runScript(script, out, "540x960"), 0) << readText(out / "stdout.txt");
    EXPECT_EQ(occurrences(readText(out / "bridge.log"), "openVeltoUrl"), 1u);
    const std::string log = readText(out / "log.txt");
    EXPECT_EQ(occurrences(log, "GATE: wrong answer; the promotion site stays closed"), 3u) << log;
    EXPECT_EQ(occurrences(log, "after 3 wrong answers in a row the question waits 5 s"), 1u) << log;
    EXPECT_EQ(occurrences(log, "GATE: the promotion site stays closed: after 3 wrong answers the question waits 5 s more"),
              1u)
        << log;
    EXPECT_EQ(occurrences(log, "GATE: answered; opening the promotion site"), 1u) << log;
    EXPECT_LT(log.find("waits 5 s more"), log.find("answered; opening")) << "opened only after the pause";
}

TEST(HeadlessGate, RecordedRepliesAnswerTheOpenQuestionAndLeaveEndsTheRun) {
    ASSERT_TRUE(fs::exists(headless::kBinary)) << "build the tiny-clinic target first";
    const fs::path script = fs::path(CLINIC_SOURCE_DIR) / "tests" / "hosts" / "desktop" / "driver" / "gate_replies.script";
    const fs::path out = fs::path(CLINIC_BINARY_DIR) / "test-artifacts" / "desktop" / "gate_replies";
    ASSERT_EQ(headless::runScript(script, out, "540x960", {"no grown-ups' question is open"}), 0)
        << readText(out / "stdout.txt");
    const std::string bridge = readText(out / "bridge.log");
    EXPECT_EQ(bridge, "openVeltoUrl\nshowExitConfirmDlg\nshowExitConfirmDlg\n");
    const std::string log = readText(out / "log.txt");
    EXPECT_EQ(occurrences(log, "GATE: wrong answer; the promotion site stays closed"), 1u) << log;
    EXPECT_EQ(occurrences(log, "GATE: question closed"), 0u) << "no question was closed: " << log;
    EXPECT_LT(log.find("GATE: wrong answer"), log.find("GATE: answered; opening the promotion site")) << log;
    // The second reply found no question: the replay has parted from its recording.
    EXPECT_EQ(occurrences(readText(out / "warnings.txt"), "gate-reply right at frame"), 1u);
    EXPECT_EQ(headless::readDump(out, "asking")["sceneStack"], nlohmann::json::array({"TitleScene"}));
    EXPECT_EQ(occurrences(log, "the exit question was answered Leave"), 1u) << log;
    EXPECT_FALSE(fs::exists(out / "after-leave.json")) << "nothing is played after Leave";
}
