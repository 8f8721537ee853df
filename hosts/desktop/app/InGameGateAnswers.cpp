#include "hosts/desktop/app/InGameGateAnswers.hpp"

#include "engine/base/Log.hpp"
#include "game/core/dialogs/DigitPadDialog.hpp"
#include "game/core/strings/LocalisedStrings.hpp"

namespace desktop {

void InGameGateAnswers::answer(const GateQuestion& question, Answered answered) {
    const localisation::LocalisedStrings& table = *localisation::LocalisedStrings::current();
    const dialogs::DigitPadDialog::Texts texts{
        GateQuestion::title(table),
        GateQuestion::instruction(table),
        question.words(table),
        table.valueForString("Cancel"),
    };
    dialogs::DigitPadDialog* pad = dialogs::DigitPadDialog::create(texts, int(question.digits.size()), answered);
    if (!pad) {
        engine::log("DIALOG", "cannot show the grown-ups' question");
        if (answered) answered(std::nullopt);
        return;
    }
    pad->show();
}

} // namespace desktop
