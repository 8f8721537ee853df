#include "hosts/desktop/services/GrownUpsGate.hpp"

#include "engine/assets/FileUtils.hpp"
#include "engine/base/Log.hpp"
#include "game/core/bridge/RecordingPlatformBridge.hpp"
#include "game/core/strings/DeviceLanguage.hpp"
#include "game/core/strings/LocalisedStrings.hpp"
#include "hosts/desktop/services/GatedBridge.hpp"
#include "hosts/desktop/services/ScriptedGateAnswers.hpp"

#include <gtest/gtest.h>

#include <set>

using namespace desktop;

namespace {

/// The shipped strings table of `language`.
localisation::LocalisedStrings table(const std::string& language) {
    engine::FileUtils::instance().setResourceRoot(std::string(CLINIC_RESOURCE_DIR) + "/");
    localisation::setDeviceLanguage(language);
    localisation::LocalisedStrings languages;
    localisation::setDeviceLanguage("en");
    return languages;
}

/// Keeps the question and its answer callback, to answer frames later as the dialog does.
class LaterAnswers : public GateAnswerSource {
public:
    std::vector<GateQuestion> questions;
    std::vector<Answered> pending;
    void answer(const GateQuestion& question, Answered answered) override {
        questions.push_back(question);
        pending.push_back(std::move(answered));
    }
};

} // namespace

TEST(GateQuestion, DigitsVaryAndOnlyTheSameDigitsOpen) {
    std::set<std::string> seen;
    for (std::uint32_t seed = 0; seed < 300; ++seed) {
        const GateQuestion q = makeGateQuestion(seed);
        ASSERT_EQ(q.digits.size(), std::size_t(GateQuestion::kDigits));
        ASSERT_EQ(q.digits.find_first_not_of("0123456789"), std::string::npos) << q.digits;
        seen.insert(q.digits);
    }
    EXPECT_GT(seen.size(), 250u) << "questions differ from one to the next";

    GateQuestion q;
    q.digits = "729";
    const std::pair<const char*, bool> typed[] = {
        {"729", true},   {" 729 ", true}, {"7 2 9", true}, {"7,2,9", true},
        {"72", false},   {"7290", false}, {"927", false},  {"", false},
        {"18", false},   {"7-2-9", false}, {"seven", false}, {"729x", false},
    };
    for (const auto& [text, opens] : typed) EXPECT_EQ(q.opens(text), opens) << "'" << text << "'";
    EXPECT_FALSE(GateQuestion{}.opens("")) << "an empty question never opens";
}

TEST(GateQuestion, TheNumberIsWrittenInWordsOfThePlayersLanguage) {
    GateQuestion q;
    q.digits = "729";
    const auto en = table("en");
    EXPECT_EQ(q.words(en), "seven, two, nine");
    EXPECT_EQ(q.text(en), "For grown-ups: enter the digits of these numbers.\nseven, two, nine");
    EXPECT_EQ(GateQuestion::title(en), "Ask a grown-up");
    const auto ja = table("ja");
    EXPECT_EQ(q.words(ja), "七、二、九");
    EXPECT_EQ(GateQuestion::title(ja), "おうちの方へ");
    q.digits.assign(1, '0'); // not = "0": GCC 12 at -O3 warns of an overlapping copy (-Wrestrict)
    EXPECT_EQ(q.words(ja), "〇");
    for (const auto* t : {&en, &ja}) {
        const std::string text = q.text(*t);
        EXPECT_EQ(text.find_first_of("0123456789"), std::string::npos) << "no digit gives the answer away: " << text;
    }
}

TEST(GrownUpsGate, OnlyTheRightAnswerLetsAWayOutThroughAndNothingElseHappens) {
    std::vector<std::string> calls;
    RecordingPlatformBridge inner([&](const std::string& line) { calls.push_back(line); });
    ScriptedGateAnswers answers;
    GrownUpsGate gate(answers, [n = 0u]() mutable { return n++; });
    double now = 0.0;
    GatedBridge bridge(inner, gate, [&] { return now += 10.0; }); // never within a pause
    std::vector<std::string> log;
    const auto previous = engine::setLogSink([&](const std::string& line) { log.push_back(line); });

    using Reply = ScriptedGateAnswers::Reply;
    const std::pair<Reply, std::string> refused[] = {
        {Reply::Close, ""}, {Reply::Wrong, ""}, {Reply::Digits, "12"}, {Reply::Digits, ""}};
    for (const auto& [reply, digits] : refused) {
        answers.setReply(reply, digits);
        bridge.openVeltoUrl();
        bridge.shareByEmailWithFile("/w/screen.png");
    }
    EXPECT_TRUE(calls.empty()) << calls.front();
    ASSERT_EQ(log.size(), 8u);
    EXPECT_EQ(log[0], "GATE: question closed; the promotion site stays closed");
    EXPECT_EQ(log[3], "GATE: wrong answer; the mail composer stays closed");

    answers.setReply(Reply::Right);
    bridge.openVeltoUrl();
    bridge.shareByEmailWithFile("/w/screen.png");
    // The calls that stay inside the game are never asked about.
    answers.setReply(Reply::Close);
    bridge.showExitConfirmDlg();
    bridge.showLoadingIndicator();
    bridge.hideLoadingIndicator();
    bridge.loadChartBoost();
    engine::setLogSink(previous);
    EXPECT_EQ(calls, (std::vector<std::string>{"openVeltoUrl", "shareByEmailWithFile /w/screen.png",
                                               "showExitConfirmDlg", "showLoadingIndicator",
                                               "hideLoadingIndicator", "loadChartBoost"}));
}

TEST(GrownUpsGate, AnAnswerThatComesLaterIsJudgedThenAndOpensOnlyItsOwnWayOut) {
    std::vector<std::string> calls;
    RecordingPlatformBridge inner([&](const std::string& line) { calls.push_back(line); });
    LaterAnswers answers;
    GrownUpsGate gate(answers, [n = 5u]() mutable { return n++; });
    GatedBridge bridge(inner, gate);
    bridge.shareByEmailWithFile("/w/screen.png");
    bridge.openVeltoUrl();
    ASSERT_EQ(answers.pending.size(), 2u);
    EXPECT_TRUE(calls.empty()) << "nothing opens while the question is open";
    answers.pending[1](answers.questions[0].digits == answers.questions[1].digits ? "x" : answers.questions[0].digits);
    EXPECT_TRUE(calls.empty()) << "the digits of another question do not open this one";
    answers.pending[0](answers.questions[0].digits);
    EXPECT_EQ(calls, (std::vector<std::string>{"shareByEmailWithFile /w/screen.png"}));
}

TEST(GatedBridge, ThreeWrongAnswersInARowPauseTheQuestionAndSaySo) {
    std::vector<std::string> calls;
    RecordingPlatformBridge inner([&](const std::string& line) { calls.push_back(line); });
    ScriptedGateAnswers answers;
    int asked = 0;
    struct CountingAnswers : GateAnswerSource {
        ScriptedGateAnswers& replies;
        int& asked;
        CountingAnswers(ScriptedGateAnswers& r, int& a) : replies(r), asked(a) {}
        void answer(const GateQuestion& q, Answered answered) override {
            ++asked;
            replies.answer(q, std::move(answered));
        }
    } counting(answers, asked);
    GrownUpsGate gate(counting, [n = 0u]() mutable { return n++; });
    double now = 100.0;
    GatedBridge bridge(inner, gate, [&] { return now; });
    std::vector<int> notices;
    bridge.setPauseNotice([&](int secondsLeft) { notices.push_back(secondsLeft); });
    std::vector<std::string> log;
    const auto previous = engine::setLogSink([&](const std::string& line) { log.push_back(line); });
    using Reply = ScriptedGateAnswers::Reply;

    answers.setReply(Reply::Wrong);
    bridge.openVeltoUrl();
    answers.setReply(Reply::Close); // closing neither counts nor starts again
    bridge.openVeltoUrl();
    answers.setReply(Reply::Wrong);
    bridge.shareByEmailWithFile("/w/screen.png");
    bridge.openVeltoUrl(); // the third wrong answer in a row
    EXPECT_EQ(asked, 4);
    answers.setReply(Reply::Right);
    now += 0.5;
    bridge.openVeltoUrl(); // within the pause: not even asked
    now += GatedBridge::kPauseSeconds - 1.0;
    bridge.shareByEmailWithFile("/w/screen.png");
    EXPECT_EQ(asked, 4);
    EXPECT_EQ(notices, (std::vector<int>{5, 1}));
    EXPECT_TRUE(calls.empty());
    now += 0.5; // the pause is over
    bridge.openVeltoUrl();
    EXPECT_EQ(calls, std::vector<std::string>{"openVeltoUrl"});
    // A right answer starts the count again: two wrong ones then do not pause.
    answers.setReply(Reply::Wrong);
    bridge.openVeltoUrl();
    bridge.openVeltoUrl();
    answers.setReply(Reply::Right);
    bridge.openVeltoUrl();
    engine::setLogSink(previous);
    EXPECT_EQ(calls, (std::vector<std::string>{"openVeltoUrl", "openVeltoUrl"}));
    EXPECT_EQ(log[3], "GATE: wrong answer; the promotion site stays closed, and after 3 wrong answers in a row the "
                      "question waits 5 s");
    EXPECT_EQ(log[4], "GATE: the promotion site stays closed: after 3 wrong answers the question waits 5 s more");
    EXPECT_EQ(log[5], "GATE: the mail composer stays closed: after 3 wrong answers the question waits 1 s more");
}
