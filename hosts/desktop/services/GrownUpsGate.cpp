#include "hosts/desktop/services/GrownUpsGate.hpp"

#include "game/core/strings/LocalisedStrings.hpp"

#include <random>

namespace desktop {

namespace {

constexpr const char* kDigitWords[10] = {"zero", "one", "two",   "three", "four",
                                         "five", "six", "seven", "eight", "nine"};

} // namespace

std::string GateQuestion::title(const localisation::LocalisedStrings& table) { return table.valueForString("Ask a grown-up"); }

std::string GateQuestion::words(const localisation::LocalisedStrings& table) const {
    const std::string separator = table.valueForString(", ");
    std::string text;
    for (char digit : digits) {
        if (!text.empty()) text += separator;
        text += table.valueForString(kDigitWords[digit - '0']);
    }
    return text;
}

std::string GateQuestion::text(const localisation::LocalisedStrings& table) const {
    return table.valueForString("For grown-ups: enter the digits of these numbers.") + "\n" + words(table);
}

bool GateQuestion::opens(const std::string& typed) const {
    std::string entered;
    for (char c : typed) {
        if (c >= '0' && c <= '9')
            entered += c;
        else if (c != ' ' && c != ',' && c != '\t')
            return false;
    }
    return !digits.empty() && entered == digits;
}

GateQuestion makeGateQuestion(std::uint32_t seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> digit(0, 9);
    GateQuestion q;
    for (int i = 0; i < GateQuestion::kDigits; ++i) q.digits += char('0' + digit(random));
    return q;
}

GrownUpsGate::GrownUpsGate(GateAnswerSource& answers, SeedSource seeds)
    : m_answers(answers), m_seeds(std::move(seeds)) {
    if (!m_seeds) m_seeds = [] { return std::random_device{}(); };
}

void GrownUpsGate::ask(std::function<void(GateOutcome)> done) {
    const GateQuestion question = makeGateQuestion(m_seeds());
    m_answers.answer(question, [question, done = std::move(done)](std::optional<std::string> typed) {
        const GateOutcome outcome = !typed                   ? GateOutcome::Closed
                                    : question.opens(*typed) ? GateOutcome::Right
                                                             : GateOutcome::Wrong;
        if (done) done(outcome);
    });
}

} // namespace desktop
