#pragma once
// GrownUpsGate: a sum a small child cannot do, asked before the game leaves for a web site.

#include <array>
#include <cstdint>
#include <string>

namespace desktop {

/// One question: "What is A + B?" with three answer buttons, one right.
struct GateQuestion {
    int a = 0;                        ///< 11..19
    int b = 0;                        ///< 6..9 (so the sum always carries over ten)
    std::array<int, 3> answers{};     ///< button values, distinct, shuffled
    int correctIndex = 0;             ///< index in answers of a + b

    /// The question text shown to the grown-up.
    std::string text() const;
    /// Whether pressing button `index` (-1: dialog closed) opens the gate.
    bool opens(int index) const { return index == correctIndex; }
};

/// A question from `seed`; the desktop passes a fresh random seed each time.
/// (Never the C library's lrand48: the game's own random sequence stays untouched.)
GateQuestion makeGateQuestion(std::uint32_t seed);

} // namespace desktop
