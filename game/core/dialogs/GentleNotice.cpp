#include "game/core/dialogs/GentleNotice.hpp"

#include "engine/audio/AudioEngine.hpp"
#include "engine/core/actions/CallFunc.hpp"
#include "engine/core/actions/DelayTime.hpp"
#include "engine/core/actions/FadeOut.hpp"
#include "engine/core/actions/Sequence.hpp"
#include "engine/core/scene/Director.hpp"
#include "engine/nodes/LabelTTF.hpp"
#include "engine/nodes/Scale9Sprite.hpp"
#include "game/core/dialogs/DialogTile.hpp"
#include "game/core/dialogs/GameDialog.hpp"

namespace dialogs {

namespace {

constexpr engine::Color3B kSoftBlue{206, 228, 255};
const engine::Size kPanelSize(260.0f, 96.0f);
constexpr float kTextSize = 18.0f;
constexpr float kTextMargin = 14.0f;

/// Opacity does not cascade: every node of the notice fades on its own.
void fadeSubtree(engine::Node* node, float seconds) {
    node->runAction(engine::FadeOut::create(seconds));
    for (engine::Node* child : node->getChildren()) fadeSubtree(child, seconds);
}

} // namespace

void GentleNotice::show(const std::string& text) {
    engine::Director* director = engine::Director::getInstance();
    for (engine::Overlay* shown : director->getOverlays())
        if (dynamic_cast<GentleNotice*>(shown)) shown->dismiss();
    if (GentleNotice* notice = create(text)) director->showOverlay(notice);
    engine::AudioEngine::instance().playEffect(kSound);
}

GentleNotice* GentleNotice::create(const std::string& text) {
    return engine::createWith<GentleNotice>(&GentleNotice::initWithText, text);
}

bool GentleNotice::initWithText(const std::string& text) {
    if (!init()) return false;
    m_text = text;
    setModal(false);
    setContentSize(engine::Director::getInstance()->getWinSize());
    if (engine::Node* shown = panel(text, getContentSize())) addChild(shown);
    fadeAwayAfter(this, kSeconds);
    return true;
}

engine::Node* GentleNotice::panel(const std::string& text, const engine::Size& win) {
    engine::Node* panel = DialogTile::create(kPanelSize, kSoftBlue);
    if (!panel) return nullptr;
    panel->setPosition(engine::Vec2(win.width / 2, win.height * 0.6f));
    if (engine::LabelTTF* label = engine::LabelTTF::create(text, GameDialog::kFont, kTextSize,
                                                           engine::Size(kPanelSize.width - 2 * kTextMargin, 0.0f),
                                                           engine::LabelTTF::Alignment::Center)) {
        label->setColor(GameDialog::kText);
        label->setPosition(engine::Vec2(kPanelSize.width / 2, kPanelSize.height / 2));
        panel->addChild(label);
    }
    return panel;
}

void GentleNotice::fadeAwayAfter(engine::Overlay* overlay, float seconds) {
    overlay->runAction(engine::Sequence::create(
        {engine::DelayTime::create(seconds), engine::CallFunc::create([overlay] {
             for (engine::Node* child : overlay->getChildren()) fadeSubtree(child, kFadeSeconds);
         }),
         engine::DelayTime::create(kFadeSeconds), engine::CallFunc::create([overlay] { overlay->dismiss(); })}));
}

} // namespace dialogs
