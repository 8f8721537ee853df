#include "hosts/desktop/services/GrownUpsGate.hpp"

#include <algorithm>
#include <random>

namespace desktop {

std::string GateQuestion::text() const {
    return "For grown-ups: what is " + std::to_string(a) + " + " + std::to_string(b) + "?";
}

GateQuestion makeGateQuestion(std::uint32_t seed) {
    std::mt19937 random(seed);
    GateQuestion q;
    q.a = std::uniform_int_distribution<int>(11, 19)(random);
    q.b = std::uniform_int_distribution<int>(6, 9)(random);
    const int sum = q.a + q.b;
    // Near misses a guess by counting fingers would give: one off and ten off.
    const int nearMiss = std::uniform_int_distribution<int>(0, 1)(random) ? sum + 1 : sum - 1;
    q.answers = {sum, nearMiss, sum - 10};
    std::shuffle(q.answers.begin(), q.answers.end(), random);
    q.correctIndex = int(std::find(q.answers.begin(), q.answers.end(), sum) - q.answers.begin());
    return q;
}

} // namespace desktop
