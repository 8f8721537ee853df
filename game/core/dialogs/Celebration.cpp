#include "game/core/dialogs/Celebration.hpp"

#include "engine/audio/AudioEngine.hpp"
#include "engine/core/actions/CallFunc.hpp"
#include "engine/core/actions/DelayTime.hpp"
#include "engine/core/actions/FadeOut.hpp"
#include "engine/core/actions/MoveBy.hpp"
#include "engine/core/actions/RotateBy.hpp"
#include "engine/core/actions/Sequence.hpp"
#include "engine/core/actions/Spawn.hpp"
#include "engine/core/scene/Director.hpp"
#include "engine/nodes/LayerColor.hpp"
#include "engine/nodes/Sprite.hpp"
#include "engine/render/TextureCache.hpp"

#include <algorithm>
#include <random>

namespace dialogs {

namespace {

constexpr engine::Color3B kConfetti[] = {
    {255, 99, 132}, {255, 205, 86}, {75, 192, 255}, {120, 220, 120}, {190, 130, 255}, {255, 150, 60}};
constexpr float kFadeSeconds = 0.4f;

void showPicture(engine::Sprite* sprite, const std::string& picture) {
    if (engine::Texture2D* texture = engine::TextureCache::instance().addImage(picture)) sprite->setTexture(texture);
}

} // namespace

void Celebration::start(engine::Node* figure, const HappyFace& face) {
    Celebration* celebration = create();
    if (!celebration) return;
    if (figure) celebration->cheerUp(figure, face);
    engine::Director::getInstance()->showOverlay(celebration);
    engine::AudioEngine::instance().playEffect(kSound);
}

Celebration* Celebration::create() { return engine::createAndInit<Celebration>(); }

bool Celebration::init() {
    if (!Overlay::init()) return false;
    setModal(false);
    setContentSize(engine::Director::getInstance()->getWinSize());
    // A generator of its own: the game's random sequence stays as it was.
    std::minstd_rand random(20270101u);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    for (int i = 0; i < kPieces; ++i) {
        const float a = unit(random);
        addPiece(i, a, unit(random));
    }
    runAction(engine::Sequence::create({engine::DelayTime::create(kSeconds), engine::CallFunc::create([this] {
                                            putFaceBack();
                                            dismiss();
                                        })}));
    return true;
}

// Pieces start above the top edge, spread across it, and fall past the
// bottom by the end, turning; the last moments fade them out.
void Celebration::addPiece(int index, float a, float b) {
    const engine::Size win = getContentSize();
    engine::LayerColor* piece = engine::LayerColor::create(engine::Color4B(255, 255, 255, 255), 5.0f, 9.0f);
    piece->setColor(kConfetti[index % std::size(kConfetti)]);
    piece->setPosition(engine::Vec2(a * win.width, win.height + 10.0f + b * win.height * 0.5f));
    piece->setRotation(a * 360.0f);
    const float fall = win.height * (1.1f + 0.4f * b);
    const float drift = (b - 0.5f) * 60.0f;
    piece->runAction(engine::Spawn::create(
        {engine::MoveBy::create(kSeconds, engine::Vec2(drift, -fall)),
         engine::RotateBy::create(kSeconds, (index % 2 ? 1.0f : -1.0f) * (360.0f + 360.0f * a)),
         engine::Sequence::create({engine::DelayTime::create(kSeconds - kFadeSeconds), engine::FadeOut::create(kFadeSeconds)})}));
    addChild(piece);
}

void Celebration::cheerUp(engine::Node* figure, const HappyFace& face) { change(figure, face); }

void Celebration::change(engine::Node* node, const HappyFace& face) {
    if (auto* sprite = dynamic_cast<engine::Sprite*>(node)) {
        const std::string shown = sprite->getPictureName();
        for (const auto& [resting, happy] : face.swaps) {
            if (shown != resting) continue;
            m_changed.push_back({sprite, shown, sprite->isVisible()});
            showPicture(sprite, happy);
            break;
        }
        if (std::find(face.hidden.begin(), face.hidden.end(), shown) != face.hidden.end()) {
            m_changed.push_back({sprite, shown, sprite->isVisible()});
            sprite->setVisible(false);
        }
    }
    for (engine::Node* child : node->getChildren()) change(child, face);
}

void Celebration::putFaceBack() {
    for (const Changed& changed : m_changed) {
        showPicture(changed.part, changed.picture);
        changed.part->setVisible(changed.visible);
    }
    m_changed.clear();
}

void Celebration::onExit() {
    // Ended early (the game shut down): the figure keeps its own face.
    putFaceBack();
    Overlay::onExit();
}

} // namespace dialogs
