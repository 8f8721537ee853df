#pragma once
// ScriptedGateAnswers: the grown-ups' question answered by a headless script, the way a person at the dialog would.

#include "hosts/desktop/services/GrownUpsGate.hpp"

namespace desktop {

/// One standing reply for every question asked until the script changes it
/// (`gate-answer right|wrong|close|wait|DIGITS`). "right" answers as a
/// grown-up who reads the question; "wrong" enters other digits; "close"
/// closes the question, which is also what happens while nobody has said
/// anything; "wait" leaves the question open until `gate-reply` answers it,
/// frames later, as a recorded session's dialog was answered.
class ScriptedGateAnswers : public GateAnswerSource {
public:
    enum class Reply { Right, Wrong, Close, Digits, Wait };

    /// `digits` is what Reply::Digits enters.
    void setReply(Reply reply, std::string digits = {}) {
        m_reply = reply;
        m_digits = std::move(digits);
    }

    /// Answers at once, or keeps the question open under Reply::Wait (a
    /// question still open is closed first: one is asked at a time).
    void answer(const GateQuestion& question, Answered answered) override;
    /// Answers the open question with `reply` (not Wait); false when none is open.
    bool replyToOpen(Reply reply, const std::string& digits = {});
    /// Whether a question waits for its reply.
    bool hasOpenQuestion() const { return bool(m_open); }

private:
    std::optional<std::string> reply(Reply reply, const std::string& digits, const GateQuestion& question) const;
    Reply m_reply = Reply::Close;
    std::string m_digits;
    GateQuestion m_openQuestion;
    Answered m_open; ///< the open question's callback, under Reply::Wait
};

} // namespace desktop
