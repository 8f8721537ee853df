// The ear scene's drag protocol: the endoscope's pick-up, moves and release, its slides, and the scene changes.

#include "engine/core/actions/Actions.hpp"
#include "engine/audio/AudioEngine.hpp"
#include "engine/nodes/Sprite.hpp"
#include "engine/render/TextureCache.hpp"
#include "engine/core/scene/Director.hpp"
#include "engine/core/scene/Scene.hpp"
#include "engine/ui/MenuItemImage.hpp"
#include "game/core/app/DesignBox.hpp"
#include "game/core/app/GameSharedService.hpp"
#include "game/core/app/SceneChange.hpp"
#include "game/scenes/ear/EarScene.hpp"
#include "game/scenes/inside/InsideScene.hpp"
#include "game/scenes/result/ResultScene.hpp"
#include "game/toolkit/TouchableSprite.hpp"

#include <algorithm>

using engine::Vec2;

namespace {

constexpr float H = DesignBox::kHeight;
constexpr float kMinXShare = 0.2f; // of the endoscope's own width
constexpr float kMaxXShare = 0.98f;
constexpr float kMinY = 0.15f * H;
constexpr float kMaxY = 0.85f * H;
constexpr float kHelpStartScale = 0.3f;
constexpr float kHelpGrowScale = 1.15f;
constexpr float kHelpGrowTime = 0.2f;
constexpr float kHelpFadeOutTime = 0.1f;
constexpr float kSlideInTime = 0.2f;
constexpr float kInsideFade = 0.2f;
constexpr float kSlideHomeTime = 0.3f;
constexpr float kResultFade = 0.3f;

} // namespace

void EarScene::didStartMovingSprite(TouchableSprite* tool) {
    limitEndoscope(tool);
    restartHelpPicture();
    setScopeState(ScopeState::kHeld);
}

void EarScene::setScopeState(ScopeState state) {
    m_scopeState = state;
    if (m_targetMarker)
        m_targetMarker->setVisible(state == ScopeState::kHeld);
    // No leaving the scene in the middle of a drag, nor while the scope is on its way.
    if (m_nextArrow)
        m_nextArrow->setVisible(state == ScopeState::kAtRest);
}

void EarScene::restartHelpPicture() {
    m_helpPicture->stopAllActions();
    m_helpPicture->setScale(kHelpStartScale);
    m_helpPicture->setOpacity(0);
    if (engine::Texture2D* texture = engine::TextureCache::instance().addImage("help_12.png"))
        m_helpPicture->setTexture(texture);
    m_helpPicture->runAction(engine::Sequence::create(
        {engine::Spawn::create({engine::FadeIn::create(kHelpGrowTime), engine::ScaleTo::create(kHelpGrowTime, kHelpGrowScale)}),
         engine::ScaleTo::create(kHelpGrowTime, 1.0f)}));
}

void EarScene::didMoveSprite(TouchableSprite* tool) {
    limitEndoscope(tool);
    if (tipReachesTarget(tool))
        slideIntoEar(tool);
}

bool EarScene::tipReachesTarget(const TouchableSprite* tool) const {
    // The box follows the pulse, so the catch area grows and shrinks with it.
    return m_targetMarker && m_targetMarker->boundingBox().containsPoint(tool->getPosition());
}

void EarScene::slideIntoEar(TouchableSprite* tool) {
    // Switching touch off ends the drag at once, without an end call.
    tool->setTouchEnabled(false);
    setScopeState(ScopeState::kSlidingIn);
    const Vec2 target = m_targetMarker->getPosition() + Vec2(m_targetMarker->getContentSize().width * 0.5f, 0.0f);
    tool->runAction(engine::Sequence::create(
        {engine::MoveTo::create(kSlideInTime, target), engine::CallFunc::create(this, [this] { endoscopeInEar(); })}));
}

void EarScene::didEndMovingSprite(TouchableSprite* tool) {
    m_helpPicture->stopAllActions();
    m_helpPicture->runAction(engine::FadeOut::create(kHelpFadeOutTime));
    sendHome(tool);
}

void EarScene::sendHome(TouchableSprite* tool) {
    // Not to be caught again on its way home.
    tool->setTouchEnabled(false);
    setScopeState(ScopeState::kSlidingHome);
    const auto found = std::find_if(m_tools.begin(), m_tools.end(),
                                    [tool](const engine::RefPtr<TouchableSprite>& t) { return t.get() == tool; });
    if (found == m_tools.end())
        return;
    const Vec2 home = m_homePositions[std::size_t(found - m_tools.begin())];
    tool->runAction(engine::Sequence::create(
        {engine::MoveTo::create(kSlideHomeTime, home), engine::CallFunc::create(this, [this, tool] { toolBackHome(tool); })}));
}

void EarScene::limitEndoscope(engine::Node* sprite) {
    // The side limits follow the endoscope's own width, not the screen's.
    const float w = sprite->getContentSize().width;
    Vec2 p = sprite->getPosition();
    if (p.x < kMinXShare * w)
        p.x = kMinXShare * w;
    else if (p.x > kMaxXShare * w)
        p.x = kMaxXShare * w;
    if (p.y < kMinY)
        p.y = kMinY;
    else if (p.y > kMaxY)
        p.y = kMaxY;
    sprite->setPosition(p);
}

void EarScene::endoscopeInEar() {
    engine::Director::getInstance()->replaceSceneWith([] { return SceneChange::crossFade(kInsideFade, InsideScene::scene()); });
}

void EarScene::toolBackHome(TouchableSprite* tool) {
    tool->setTouchEnabled(true);
    setScopeState(ScopeState::kAtRest);
}

void EarScene::arrowTapped(engine::Ref* item) {
    engine::AudioEngine::instance().playEffect("main_button.wav");
    auto* node = dynamic_cast<engine::Node*>(item);
    if (!node || node->getTag() != kNextArrowTag)
        return;
    engine::Director::getInstance()->replaceSceneWith([] { return SceneChange::crossFade(kResultFade, ResultScene::scene()); });
}
