#include "hosts/desktop/services/ScriptedGateAnswers.hpp"

namespace desktop {

void ScriptedGateAnswers::answer(const GateQuestion& question, Answered answered) {
    if (m_open)
        replyToOpen(Reply::Close);
    if (m_reply == Reply::Wait) {
        m_openQuestion = question;
        m_open = std::move(answered);
        return;
    }
    if (answered)
        answered(reply(m_reply, m_digits, question));
}

bool ScriptedGateAnswers::replyToOpen(Reply with, const std::string& digits) {
    if (!m_open)
        return false;
    Answered answered = std::move(m_open);
    m_open = nullptr;
    answered(reply(with, digits, m_openQuestion));
    return true;
}

std::optional<std::string> ScriptedGateAnswers::reply(Reply with, const std::string& digits,
                                                      const GateQuestion& question) const {
    switch (with) {
    case Reply::Right:
        return question.digits;
    case Reply::Wrong: {
        // Every digit off by one: wrong whatever the question was.
        std::string wrong = question.digits;
        for (char& d : wrong)
            d = char('0' + (d - '0' + 1) % 10);
        return wrong;
    }
    case Reply::Digits:
        return digits;
    case Reply::Close:
    case Reply::Wait:
        break;
    }
    return std::nullopt;
}

} // namespace desktop
