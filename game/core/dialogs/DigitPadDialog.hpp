#pragma once
// DigitPadDialog: the grown-ups' question in words, its answer entered on big digit keys.

#include "game/core/dialogs/GameDialog.hpp"

#include <functional>
#include <optional>
#include <vector>

namespace engine {
class LabelTTF;
} // namespace engine

namespace dialogs {

/// Shows the title, the instruction and the question in words, the digits
/// entered so far ("5 _") and the keys 1-9, 0 and Cancel. It hands back
/// what was entered only once every digit is in, so a wrong digit is never
/// pointed out on its own; Cancel or the back key closes the question.
class DigitPadDialog : public GameDialog {
public:
    /// Told the digits entered, or nullopt when the question was closed; the dialog has gone by then.
    using Answered = std::function<void(std::optional<std::string> digits)>;

    /// The texts in the player's language; `length` digits (1..6) are asked for.
    struct Texts {
        std::string title;       ///< "Ask a grown-up"
        std::string instruction; ///< "For grown-ups: enter the answer in digits."
        std::string words;       ///< "What is seven times eight?"
        std::string cancel;      ///< "Cancel"
    };

    static DigitPadDialog* create(const Texts& texts, int length, Answered answered);
    bool initWithTexts(const Texts& texts, int length, Answered answered);
    const char* className() const override { return "DigitPadDialog"; }

    /// The digits entered so far.
    const std::string& entered() const { return m_entered; }
    /// Index of the key of `digit` (0-9) and of Cancel among buttonBoxes().
    static int keyIndex(int digit) { return digit == 0 ? 9 : digit - 1; }
    static constexpr int kCancelIndex = 10;

    void overlayKeyBack() override { close(std::nullopt); }

protected:
    void buttonChosen(int index) override;

private:
    void stackTexts(const std::vector<engine::LabelTTF*>& labels, engine::LabelTTF* shrinkable);
    void addKeys(const std::string& cancel);
    void showProgress();
    void close(std::optional<std::string> digits);

    Answered m_answered;
    std::size_t m_length = 0;
    std::string m_entered;
    engine::LabelTTF* m_progress = nullptr; ///< child of the panel
};

} // namespace dialogs
