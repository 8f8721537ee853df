#include "hosts/desktop/services/GrownUpsGate.hpp"

#include "game/core/strings/LocalisedStrings.hpp"

#include <random>
#include <string>

namespace desktop {

namespace {

constexpr const char* kNumberWords[] = {"six", "seven", "eight", "nine"}; ///< kSmallest..kLargest

/// The strings table's word for `number` (kSmallest..kLargest).
std::string numberWord(const localisation::LocalisedStrings& table, int number) {
    return table.valueForString(kNumberWords[number - GateQuestion::kSmallest]);
}

/// `pattern` with its first `%1` and then its first `%2` replaced.
std::string filledIn(std::string pattern, const std::string& one, const std::string& two) {
    if (const auto at = pattern.find("%1"); at != std::string::npos) pattern.replace(at, 2, one);
    if (const auto at = pattern.find("%2"); at != std::string::npos) pattern.replace(at, 2, two);
    return pattern;
}

/// A 32-bit finaliser: every bit of the seed moves every bit of the result.
std::uint32_t mixed(std::uint32_t h) {
    h ^= h >> 16;
    h *= 0x85EBCA6Bu;
    h ^= h >> 13;
    h *= 0xC2B2AE35u;
    h ^= h >> 16;
    return h;
}

} // namespace

GateQuestion GateQuestion::of(int first, int second) {
    GateQuestion q;
    q.first = first;
    q.second = second;
    q.digits = std::to_string(first * second);
    return q;
}

std::string GateQuestion::title(const localisation::LocalisedStrings& table) { return table.valueForString("Ask a grown-up"); }

std::string GateQuestion::instruction(const localisation::LocalisedStrings& table) {
    return table.valueForString("For grown-ups: enter the answer in digits.");
}

std::string GateQuestion::words(const localisation::LocalisedStrings& table) const {
    return filledIn(table.valueForString("What is %1 times %2?"), numberWord(table, first), numberWord(table, second));
}

std::string GateQuestion::text(const localisation::LocalisedStrings& table) const {
    return instruction(table) + "\n" + words(table);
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
    const std::uint32_t bits = mixed(seed);
    constexpr std::uint32_t span = GateQuestion::kLargest - GateQuestion::kSmallest + 1; // 4: two bits each
    return GateQuestion::of(GateQuestion::kSmallest + int(bits % span),
                            GateQuestion::kSmallest + int(bits / span % span));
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
