#include "game/core/dialogs/DigitPadDialog.hpp"

#include "engine/nodes/LabelTTF.hpp"

#include <algorithm>

namespace dialogs {

namespace {

constexpr float kWidth = 300.0f;
constexpr float kHeight = 452.0f;
constexpr float kKeyWidth = 84.0f;
constexpr float kKeyHeight = 50.0f;
constexpr float kGap = 9.0f;
constexpr float kCancelHeight = 44.0f;
constexpr int kMaxLength = 6;
constexpr float kTextsTop = kHeight - 44.0f; ///< below the title
constexpr float kKeysTop = kGap + kCancelHeight + kGap + 4 * (kKeyHeight + kGap) - kGap;
constexpr float kTextsBottom = kKeysTop + 4.0f;
constexpr float kWordsSize = 24.0f;
constexpr float kSmallestWordsSize = 16.0f;
constexpr float kLeastGap = 2.0f;

/// "7 2 _" for two digits entered of three.
std::string progressText(const std::string& entered, std::size_t length) {
    std::string shown;
    for (std::size_t i = 0; i < length; ++i) {
        if (i) shown += ' ';
        shown += i < entered.size() ? entered[i] : '_';
    }
    return shown;
}

} // namespace

DigitPadDialog* DigitPadDialog::create(const Texts& texts, int length, Answered answered) {
    return engine::createWith<DigitPadDialog>(&DigitPadDialog::initWithTexts, texts, length, std::move(answered));
}

bool DigitPadDialog::initWithTexts(const Texts& texts, int length, Answered answered) {
    if (!init() || length < 1 || length > kMaxLength) return false;
    m_answered = std::move(answered);
    m_length = std::size_t(length);
    addPanel(engine::Size(kWidth, kHeight));
    addText(texts.title, 22.0f, engine::Vec2(kWidth / 2, kHeight - 24.0f));
    engine::LabelTTF* instruction = addText(texts.instruction, 14.0f, engine::Vec2(), kWidth - 30.0f);
    engine::LabelTTF* words = addText(texts.words, kWordsSize, engine::Vec2(), kWidth - 20.0f);
    m_progress = addText(progressText({}, m_length), 28.0f, engine::Vec2());
    stackTexts({instruction, words, m_progress}, words);
    addKeys(texts.cancel);
    return true;
}

// The texts stand one under the other between the title and the keys, each
// as tall as it came out, with the room left shared out between them. A
// question that wraps into more lines than fit (long words, as in Russian)
// is set smaller, down to a size still read at arm's length.
void DigitPadDialog::stackTexts(const std::vector<engine::LabelTTF*>& labels, engine::LabelTTF* shrinkable) {
    auto heights = [&] {
        float total = 0.0f;
        for (const engine::LabelTTF* label : labels) total += label ? label->getContentSize().height : 0.0f;
        return total;
    };
    const float room = kTextsTop - kTextsBottom;
    const float gaps = float(labels.size() + 1);
    while (shrinkable && heights() + gaps * kLeastGap > room && shrinkable->getFontSize() > kSmallestWordsSize)
        shrinkable->setFontSize(shrinkable->getFontSize() - 2.0f);
    const float gap = std::max(kLeastGap, (room - heights()) / gaps);
    float top = kTextsTop - gap;
    for (engine::LabelTTF* label : labels) {
        if (!label) continue;
        const float height = label->getContentSize().height;
        label->setPosition(engine::Vec2(kWidth / 2, top - height / 2));
        top -= height + gap;
    }
}

// A phone's pad: 1 2 3 / 4 5 6 / 7 8 9 / 0, then Cancel across the bottom.
void DigitPadDialog::addKeys(const std::string& cancel) {
    const float left = kWidth / 2 - kKeyWidth - kGap;
    const float top = kGap + kCancelHeight + kGap + 3 * (kKeyHeight + kGap) + kKeyHeight / 2;
    for (int digit = 1; digit <= 9; ++digit) {
        const int column = (digit - 1) % 3, row = (digit - 1) / 3;
        addButton(std::to_string(digit), engine::Size(kKeyWidth, kKeyHeight),
                  engine::Vec2(left + column * (kKeyWidth + kGap), top - row * (kKeyHeight + kGap)), kKey, 30.0f);
    }
    addButton("0", engine::Size(kKeyWidth, kKeyHeight), engine::Vec2(kWidth / 2, top - 3 * (kKeyHeight + kGap)),
              kKey, 30.0f);
    addButton(cancel, engine::Size(kWidth - 2 * kGap - 40.0f, kCancelHeight),
              engine::Vec2(kWidth / 2, kGap + kCancelHeight / 2), kAway, 20.0f);
}

void DigitPadDialog::buttonChosen(int index) {
    if (index == kCancelIndex) {
        close(std::nullopt);
        return;
    }
    m_entered += char('0' + (index == 9 ? 0 : index + 1));
    showProgress();
    if (m_entered.size() == m_length) close(m_entered);
}

void DigitPadDialog::showProgress() {
    if (m_progress) m_progress->setString(progressText(m_entered, m_length));
}

void DigitPadDialog::close(std::optional<std::string> digits) {
    Answered answered = std::move(m_answered);
    m_answered = nullptr;
    dismiss();
    if (answered) answered(std::move(digits));
}

} // namespace dialogs
