#pragma once
// GrownUpsGate: a question a grown-up answers at once and a child of seven cannot, asked before every way out.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace localisation {
class LocalisedStrings;
} // namespace localisation

namespace desktop {

/// "What is seven times eight?" -> "56", written out in words of the
/// player's language. Both factors come from six to nine, the times tables a
/// school teaches last, so the answer always has two digits and a child who
/// counts on fingers or knows the early tables has nothing to go on.
struct GateQuestion {
    static constexpr int kDigits = 2;   ///< the answer of two factors from 6..9
    static constexpr int kSmallest = 6; ///< the factors' range
    static constexpr int kLargest = 9;

    int first = 0; ///< the factors, kSmallest..kLargest
    int second = 0;
    std::string digits; ///< first * second as kDigits characters '0'..'9', the expected answer

    /// The question of these factors.
    static GateQuestion of(int first, int second);

    /// Title of the question box in `table` (the game's: LocalisedStrings::current()).
    static std::string title(const localisation::LocalisedStrings& table);
    /// What the grown-up is asked to do, e.g. "For grown-ups: enter the answer in digits."
    static std::string instruction(const localisation::LocalisedStrings& table);
    /// The calculation in words of `table`, e.g. "What is seven times eight?" or "七掛ける八は？".
    std::string words(const localisation::LocalisedStrings& table) const;
    /// The whole question as shown: the instruction, a new line, the words.
    std::string text(const localisation::LocalisedStrings& table) const;
    /// Whether `typed` is the answer: exactly these digits; spaces and commas
    /// between them are allowed, anything else is wrong.
    bool opens(const std::string& typed) const;
};

/// The question of `seed`: the seed's bits mixed (so seeds N, N+1, ... give
/// unrelated questions), then two bits for each factor. The Android side and
/// the monkey's gate_question module compute the same; keep the three alike.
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
