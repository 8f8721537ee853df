#pragma once
// DialogGateAnswers: the grown-ups' question answered digit by digit on the buttons of modal dialogs.

#include "hosts/desktop/services/GrownUpsGate.hpp"

namespace desktop {

class Dialogs;

/// Asks for one digit per dialog (buttons 0-9 and Cancel), showing what was
/// entered so far, and hands back all the digits only once every one is in,
/// so a wrong digit is never pointed out on its own. Cancel or a closed
/// dialog closes the question.
class DialogGateAnswers : public GateAnswerSource {
public:
    /// `dialogs` is not owned and must outlive this source.
    explicit DialogGateAnswers(Dialogs& dialogs) : m_dialogs(dialogs) {}

    std::optional<std::string> answer(const GateQuestion& question) override;

private:
    Dialogs& m_dialogs;
};

} // namespace desktop
