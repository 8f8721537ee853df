#include "game/core/dialogs/SaveNotice.hpp"

#include "engine/audio/AudioEngine.hpp"
#include "engine/core/actions/EaseOut.hpp"
#include "engine/core/actions/FadeOut.hpp"
#include "engine/core/actions/ScaleTo.hpp"
#include "engine/core/scene/Director.hpp"
#include "engine/nodes/LabelTTF.hpp"
#include "engine/nodes/LayerColor.hpp"
#include "engine/nodes/Scale9Sprite.hpp"
#include "engine/nodes/Sprite.hpp"
#include "engine/render/Texture2D.hpp"
#include "game/core/dialogs/DialogTile.hpp"
#include "game/core/dialogs/GameDialog.hpp"
#include "game/core/dialogs/GentleNotice.hpp"
#include "game/core/strings/LocalisedStrings.hpp"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace dialogs {

namespace {

constexpr float kSnapshotWidth = 150.0f;  ///< the white frame, points
constexpr float kSnapshotBorder = 8.0f;
constexpr float kSnapshotTilt = -6.0f;    ///< degrees
constexpr engine::Color3B kWhite{255, 255, 255};

engine::Sprite* pictureOf(const std::string& path, float width) {
    // A desktop album takes the picture itself out of the data folder (it
    // is moved, not copied), so the answer may come with nothing left to show.
    std::error_code missing;
    if (path.empty() || !std::filesystem::is_regular_file(path, missing)) return nullptr;
    // Not through the texture cache: the snapshot is shown once.
    engine::Texture2D* texture = engine::Texture2D::createWithFile(path);
    engine::Sprite* picture = texture ? engine::Sprite::createWithTexture(texture) : nullptr;
    if (picture && picture->getContentSize().width > 0.0f)
        picture->setScale(width / picture->getContentSize().width);
    return picture;
}

} // namespace

void SaveNotice::answer(bool saved, const std::string& picturePath) {
    engine::Director* director = engine::Director::getInstance();
    for (engine::Overlay* shown : director->getOverlays())
        if (dynamic_cast<SaveNotice*>(shown)) shown->dismiss();
    const localisation::LocalisedStrings& table = *localisation::LocalisedStrings::current();
    const std::string text = table.valueForString(saved ? "Saved!" : "The picture could not be saved.");
    if (SaveNotice* notice = create(saved, picturePath, text)) director->showOverlay(notice);
    engine::AudioEngine::instance().playEffect(saved ? kSavedSound : kFailedSound);
}

SaveNotice* SaveNotice::create(bool saved, const std::string& picturePath, const std::string& text) {
    return engine::createWith<SaveNotice>(&SaveNotice::initWithAnswer, saved, picturePath, text);
}

bool SaveNotice::initWithAnswer(bool saved, const std::string& picturePath, const std::string& text) {
    if (!init()) return false;
    m_saved = saved;
    setModal(false);
    setContentSize(engine::Director::getInstance()->getWinSize());
    if (saved) {
        addFlash();
        addSnapshot(picturePath, text);
    } else {
        addFailure(text);
    }
    GentleNotice::fadeAwayAfter(this, saved ? kSavedSeconds : kFailedSeconds);
    return true;
}

void SaveNotice::addFlash() {
    const engine::Size win = getContentSize();
    engine::LayerColor* flash = engine::LayerColor::create(engine::Color4B(255, 255, 255, 190), win.width, win.height);
    flash->runAction(engine::FadeOut::create(0.35f));
    addChild(flash);
}

void SaveNotice::addSnapshot(const std::string& picturePath, const std::string& text) {
    const engine::Size win = getContentSize();
    const float inner = kSnapshotWidth - 2 * kSnapshotBorder;
    engine::Sprite* picture = pictureOf(picturePath, inner);
    const float pictureHeight = picture ? picture->getContentSize().height * picture->getScale() : inner;
    const engine::Size frameSize(kSnapshotWidth, pictureHeight + kSnapshotBorder + 40.0f);
    engine::Node* frame = DialogTile::create(frameSize, kWhite);
    if (!frame) return;
    frame->setPosition(engine::Vec2(win.width / 2, win.height * 0.58f));
    frame->setRotation(kSnapshotTilt);
    if (picture) {
        picture->setPosition(engine::Vec2(frameSize.width / 2, frameSize.height - kSnapshotBorder - pictureHeight / 2));
        frame->addChild(picture);
    }
    if (engine::LabelTTF* label = engine::LabelTTF::create(text, GameDialog::kFont, 22.0f)) {
        label->setColor(GameDialog::kText);
        label->setPosition(engine::Vec2(frameSize.width / 2, 20.0f));
        frame->addChild(label);
    }
    frame->setScale(0.2f);
    frame->runAction(engine::EaseOut::create(engine::ScaleTo::create(0.25f, 1.0f), 2.5f));
    addChild(frame);
}

void SaveNotice::addFailure(const std::string& text) {
    if (engine::Node* panel = GentleNotice::panel(text, getContentSize())) addChild(panel);
}

} // namespace dialogs
