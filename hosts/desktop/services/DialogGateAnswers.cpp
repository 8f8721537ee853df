#include "hosts/desktop/services/DialogGateAnswers.hpp"

#include "game/core/strings/KVLanguages.hpp"
#include "hosts/desktop/services/Dialogs.hpp"

#include <vector>

namespace desktop {

namespace {

constexpr int kCancel = 10; ///< the button after the ten digits

std::vector<std::string> digitButtons(const KVSupports::KVLanguages& table) {
    std::vector<std::string> labels;
    for (char d = '0'; d <= '9'; ++d) labels.emplace_back(1, d);
    labels.push_back(table.valueForString("Cancel"));
    return labels;
}

/// "7 2 _" for two digits entered of three.
std::string progress(const std::string& entered, std::size_t length) {
    std::string shown;
    for (std::size_t i = 0; i < length; ++i) {
        if (i) shown += ' ';
        shown += i < entered.size() ? entered[i] : '_';
    }
    return shown;
}

} // namespace

std::optional<std::string> DialogGateAnswers::answer(const GateQuestion& question) {
    const KVSupports::KVLanguages& table = *KVSupports::KVLanguages::curLanguages();
    const std::vector<std::string> buttons = digitButtons(table);
    const std::string entered = table.valueForString("Entered so far:");
    std::string typed;
    while (typed.size() < question.digits.size()) {
        const std::string message =
            question.text(table) + "\n\n" + entered + " " + progress(typed, question.digits.size());
        const int pressed = m_dialogs.ask(GateQuestion::title(table), message, buttons);
        if (pressed < 0 || pressed >= kCancel) return std::nullopt;
        typed += char('0' + pressed);
    }
    return typed;
}

} // namespace desktop
