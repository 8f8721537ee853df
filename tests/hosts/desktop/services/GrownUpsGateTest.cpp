#include "hosts/desktop/services/GrownUpsGate.hpp"

#include "engine/assets/FileUtils.hpp"
#include "engine/base/Log.hpp"
#include "game/core/bridge/RecordingPlatformBridge.hpp"
#include "game/core/strings/DeviceLanguage.hpp"
#include "game/core/strings/LocalisedStrings.hpp"
#include "hosts/desktop/services/GatedBridge.hpp"
#include "hosts/desktop/services/ScriptedGateAnswers.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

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

TEST(GateQuestion, EverySeedAsksTwoFactorsFromSixToNineAndOnlyTheirProductOpens) {
    std::set<std::pair<int, int>> seen;
    for (std::uint32_t seed = 0; seed < 300; ++seed) {
        const GateQuestion q = makeGateQuestion(seed);
        ASSERT_TRUE(q.first >= 6 && q.first <= 9 && q.second >= 6 && q.second <= 9) << q.first << "x" << q.second;
        ASSERT_EQ(q.digits, std::to_string(q.first * q.second));
        ASSERT_EQ(q.digits.size(), std::size_t(GateQuestion::kDigits));
        seen.insert({q.first, q.second});
    }
    EXPECT_EQ(seen.size(), 16u) << "every pair of factors is asked";

    const GateQuestion q = GateQuestion::of(7, 8);
    const std::pair<const char*, bool> typed[] = {
        {"56", true},   {" 56 ", true}, {"5 6", true},  {"5,6", true},  {"65", false},    {"5", false},
        {"566", false}, {"", false},    {"15", false},  {"5-6", false}, {"fifty", false}, {"56x", false},
    };
    for (const auto& [text, opens] : typed) EXPECT_EQ(q.opens(text), opens) << "'" << text << "'";
    EXPECT_FALSE(GateQuestion{}.opens("")) << "an empty question never opens";
}

// The Android side and the monkey's module read the same table: for these
// seeds all three ask the same question and expect the same digits.
TEST(GateQuestion, TheSeedsOfTheSharedTableAskItsQuestions) {
    std::ifstream file(std::string(CLINIC_SOURCE_DIR) + "/tests/hosts/gate_questions.tsv");
    ASSERT_TRUE(file) << "tests/hosts/gate_questions.tsv";
    const auto en = table("en");
    const auto ja = table("ja");
    int rows = 0;
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream row(line);
        std::string seed, first, second, answer, english, japanese;
        for (std::string* cell : {&seed, &first, &second, &answer, &english, &japanese}) std::getline(row, *cell, '\t');
        const GateQuestion q = makeGateQuestion(std::uint32_t(std::stoul(seed)));
        EXPECT_EQ(std::to_string(q.first) + "x" + std::to_string(q.second), first + "x" + second) << "seed " << seed;
        EXPECT_EQ(q.digits, answer) << "seed " << seed;
        EXPECT_EQ(q.words(en), english) << "seed " << seed;
        EXPECT_EQ(q.words(ja), japanese) << "seed " << seed;
        ++rows;
    }
    EXPECT_GT(rows, 0) << "the table has rows";
}

TEST(GateQuestion, TheCalculationIsWrittenInWordsOfThePlayersLanguage) {
    const GateQuestion q = GateQuestion::of(7, 8);
    const auto en = table("en");
    EXPECT_EQ(q.words(en), "What is seven times eight?");
    EXPECT_EQ(q.text(en), "For grown-ups: enter the answer in digits.\nWhat is seven times eight?");
    EXPECT_EQ(GateQuestion::title(en), "Ask a grown-up");
    EXPECT_EQ(GateQuestion::of(8, 7).words(en), "What is eight times seven?") << "the first factor comes first";
    // One row per language: the factors in their places, and no digit shown.
    const std::pair<const char*, const char*> asked[] = {
        {"de", "Wie viel ist sieben mal acht?"}, {"fr", "Combien font sept fois huit ?"},
        {"es", "¿Cuánto es siete por ocho?"},    {"it", "Quanto fa sette per otto?"},
        {"pt", "Quanto é sete vezes oito?"},     {"ru", "Сколько будет семь умножить на восемь?"},
        {"ja", "七掛ける八は？"},                {"zh", "七乘以八等于多少？"},
        {"ko", "七 곱하기 八의 답은?"},
    };
    for (const auto& [language, words] : asked) {
        const auto t = table(language);
        EXPECT_EQ(q.words(t), words) << language;
        EXPECT_NE(GateQuestion::instruction(t), GateQuestion::instruction(en)) << language << " has its own words";
        const std::string text = q.text(t);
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

// A replay of a recorded session keeps each question open until the frame
// its recorded answer came; a second question closes one left open.
TEST(ScriptedGateAnswers, WaitKeepsTheQuestionOpenUntilItsReply) {
    std::vector<std::string> calls;
    RecordingPlatformBridge inner([&](const std::string& line) { calls.push_back(line); });
    ScriptedGateAnswers answers;
    GrownUpsGate gate(answers, [n = 0u]() mutable { return n++; });
    GatedBridge bridge(inner, gate, [] { return 0.0; });
    std::vector<GateOutcome> outcomes;
    bridge.setOutcomeListener([&](GateOutcome outcome) { outcomes.push_back(outcome); });
    using Reply = ScriptedGateAnswers::Reply;
    answers.setReply(Reply::Wait);
    EXPECT_FALSE(answers.replyToOpen(Reply::Right)) << "no question is open yet";

    bridge.openVeltoUrl();
    EXPECT_TRUE(answers.hasOpenQuestion());
    EXPECT_TRUE(calls.empty() && outcomes.empty()) << "nothing is decided while the question is open";
    bridge.shareByEmailWithFile("/w/screen.png"); // closes the site's question
    EXPECT_EQ(outcomes, std::vector<GateOutcome>{GateOutcome::Closed});
    EXPECT_TRUE(answers.replyToOpen(Reply::Right));
    EXPECT_FALSE(answers.hasOpenQuestion());
    EXPECT_FALSE(answers.replyToOpen(Reply::Right)) << "each question takes one reply";
    const std::pair<Reply, std::string> refused[] = {{Reply::Wrong, ""}, {Reply::Digits, "99"}, {Reply::Close, ""}};
    for (const auto& [reply, digits] : refused) {
        bridge.openVeltoUrl();
        EXPECT_TRUE(answers.replyToOpen(reply, digits));
    }
    EXPECT_EQ(calls, std::vector<std::string>{"shareByEmailWithFile /w/screen.png"});
    EXPECT_EQ(outcomes, (std::vector<GateOutcome>{GateOutcome::Closed, GateOutcome::Right, GateOutcome::Wrong,
                                                  GateOutcome::Wrong, GateOutcome::Closed}));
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
