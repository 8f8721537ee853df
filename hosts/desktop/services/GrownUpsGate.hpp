#pragma once
// GrownUpsGate: a question a child who cannot read yet cannot answer, asked before the game sends anyone out of it.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace localisation {
class LocalisedStrings;
} // namespace localisation

namespace desktop {

/// "Enter the digits of: seven, two, nine" -> "729". The number is written in
/// words of the player's language, so counting fingers or adding does not
/// help: the grown-up has to read.
struct GateQuestion {
    static constexpr int kDigits = 3; ///< 1 in 1000 for a guess

    std::string digits; ///< kDigits characters '0'..'9', the expected answer

    /// Title of the question box in `table` (the game's: LocalisedStrings::current()).
    static std::string title(const localisation::LocalisedStrings& table);
    /// The number in words of `table`, e.g. "seven, two, nine" or "七、二、九".
    std::string words(const localisation::LocalisedStrings& table) const;
    /// The whole question as shown: the instruction, a new line, the words.
    std::string text(const localisation::LocalisedStrings& table) const;
    /// Whether `typed` is the answer: exactly these digits; spaces and commas
    /// between them are allowed, anything else is wrong.
    bool opens(const std::string& typed) const;
};

/// A question from `seed` (every digit 0..9, uniformly).
/// (Never the C library's lrand48: the game's own random sequence stays untouched.)
GateQuestion makeGateQuestion(std::uint32_t seed);

/// Where the answer to a question comes from: the game's dialog on the
/// desktop, a script headless. Called on the GL thread; the answer may come
/// later (the game runs on under the dialog) or at once.
class GateAnswerSource {
public:
    /// What was entered, or nullopt when the question was closed.
    using Answered = std::function<void(std::optional<std::string> typed)>;

    virtual ~GateAnswerSource() = default;
    /// Asks `question` and calls `answered` once, now or later.
    virtual void answer(const GateQuestion& question, Answered answered) = 0;
};

/// How a question ended.
enum class GateOutcome { Closed, Wrong, Right };

/// Asks a fresh question each time and says how it was answered. A wrong or
/// closed answer does nothing else (no retry, no hint which digit was wrong).
/// Logs nothing: GatedBridge logs each question and its outcome, never the words.
class GrownUpsGate {
public:
    /// Fresh seeds for the questions; the desktop draws them from random_device.
    using SeedSource = std::function<std::uint32_t()>;

    /// `answers` is not owned and must outlive the gate. Without `seeds`, random_device.
    explicit GrownUpsGate(GateAnswerSource& answers, SeedSource seeds = {});

    /// Asks one question; `done` gets how it ended, once, now or when the
    /// answer comes.
    void ask(std::function<void(GateOutcome)> done);

private:
    GateAnswerSource& m_answers;
    SeedSource m_seeds;
};

} // namespace desktop
