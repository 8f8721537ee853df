// What the inside view's tools do: the laser and the insecticide kill bugs, the suction takes foreign bodies, the ointment heals scars.

#include "engine/actions/Actions.hpp"
#include "engine/audio/AudioEngine.hpp"
#include "engine/nodes/ParticleSystem.hpp"
#include "engine/nodes/Sprite.hpp"
#include "engine/render/TextureCache.hpp"
#include "game/scenes/inside/CleanScene.hpp"
#include "game/scenes/inside/InsideNodes.hpp"
#include "game/scenes/inside/StatefulSprite.hpp"
#include "game/toolkit/TQTouchableSprite.hpp"

#include <algorithm>

using engine::Rect;
using engine::Vec2;
using inside::sizeScale;

namespace {

// Carries out the four treatments for CleanScene. Each one converts its tool's working point to
// the content node's coordinates, tests a box against the positions of bugs, bodies or scars, and
// starts an action for a hit that ends in a member callback. Hits are noted in m_dyingList or
// m_suckedList, or in the scar's state, as the action starts, so repeated tests while the tool is
// dragged do not treat them twice. The callbacks take bugs and bodies off the lists and the
// content node; for a scar the callback starts the fade.
constexpr float kBurnSpot = 0.822f; // of the beam's height, above its foot
constexpr float kBurnTime = 0.1f;
constexpr float kSuckTime = 0.3f;
constexpr float kSuckedScale = 0.3f;
constexpr float kSuctionReach = 140.0f * sizeScale; // to the right of the mouth
constexpr float kSuctionBand = 80.0f * sizeScale;
constexpr float kSprayReach = 140.0f * sizeScale; // to the left of the nozzle
constexpr float kSprayBand = 100.0f * sizeScale;
constexpr float kJumpShift = 4.0f * sizeScale;
constexpr float kJumpHeight = 30.0f * sizeScale;
constexpr float kJumpTime = 0.3f;
constexpr float kFallTime = 0.3f;
constexpr float kBlobGrowTime = 0.3f;
constexpr float kBlobRestTime = 5.0f;
constexpr float kHealFadeTime = 2.0f;
constexpr int kParticleZ = -1;
constexpr float kSprayTurn = 180.0f;
constexpr float kCanFrameTime = 0.05f;

} // namespace

// --- list helpers ------------------------------------------------------------------------------

Vec2 CleanScene::toContent(const engine::Node* from, const Vec2& point) const {
    // Goes through world coordinates because the two nodes need not share a parent. The first
    // argument must be the node in whose space the point is given, and m_pContentNode must exist.
    return m_pContentNode->convertToNodeSpace(from->convertToWorldSpace(point));
}

bool CleanScene::listed(const SpriteList& list, const engine::Node* item) {
    return std::any_of(list.begin(), list.end(), [item](const engine::RefPtr<engine::Sprite>& s) { return s.get() == item; });
}

// Drops every entry for the item and keeps the order of the rest; an item not listed changes
// nothing. The entry dropped may hold the last reference to the item.
void CleanScene::unlist(SpriteList& list, const engine::Node* item) {
    std::erase_if(list, [item](const engine::RefPtr<engine::Sprite>& s) { return s.get() == item; });
}

// The parent test lets a null item, or one already taken out, pass without effect.
void CleanScene::removeFromContent(engine::Node* item) {
    if (item && m_pContentNode && item->getParent() == m_pContentNode.get())
        item->removeFromParentAndCleanup(true);
}

// --- laser ---------------------------------------------------------------------------------------

void CleanScene::doWithJiGuangBi() {
    TQTouchableSprite* lamp = m_tools[kLamp];
    if (!lamp || !m_pBeam)
        return;
    const engine::Size beam = m_pBeam->getContentSize();
    const Vec2 t = toContent(lamp, m_pBeam->getPosition() + Vec2(0.0f, kBurnSpot * beam.height));
    const Rect area(t.x - 0.5f * beam.width, t.y - 0.45f * beam.width, beam.width, 0.9f * beam.width);
    // The copy holds its own references, so the walk does not depend on m_bugList staying as it
    // is.
    const SpriteList bugs = m_bugList;
    for (const engine::RefPtr<engine::Sprite>& bug : bugs) {
        // A burnt bug stays in m_bugList until its callback runs 0.1 s later, and a sprayed one
        // for 0.6 s; without this test a second touch would start another ending on it.
        if (listed(m_dyingList, bug.get()) || !area.containsPoint(bug->getPosition()))
            continue;
        if (engine::ParticleSystem* smoke = engine::ParticleSystem::create("smoke.plist")) {
            smoke->setAnchorPoint(Vec2(0.5f, 0.0f));
            smoke->setPosition(Vec2(beam.width, beam.height));
            smoke->setAutoRemoveOnFinish(true);
            m_pBeam->addChild(smoke, kParticleZ);
        }
        engine::AudioEngine::instance().playEffect("burn.mp3");
        bug->runAction(engine::Sequence::create(
            {engine::ScaleTo::create(kBurnTime, 0.0f),
             engine::CallFuncN::create(this, callfuncN_selector(CleanScene::doWithJiGuangBiCallBack))}));
        m_dyingList.push_back(bug);
    }
}

void CleanScene::doWithJiGuangBiCallBack(engine::Node* bug) {
    // The lists and the content node may hold the last references; this one keeps the bug alive
    // until the method ends.
    engine::RefPtr<engine::Node> keep(bug);
    unlist(m_bugList, bug);
    unlist(m_dyingList, bug);
    removeFromContent(bug);
}

// --- suction -------------------------------------------------------------------------------------

void CleanScene::doWithXiGuan() {
    TQTouchableSprite* tube = m_tools[kSuction];
    if (!tube)
        return;
    const Vec2 t = toContent(tube->getParent(), tube->getPosition());
    const Rect area(t.x, t.y - 0.5f * kSuctionBand, kSuctionReach, kSuctionBand);
    for (const engine::RefPtr<engine::Sprite>& body : m_foreignBodyList) {
        if (listed(m_suckedList, body.get()) || !area.containsPoint(body->getPosition()))
            continue;
        body->runAction(engine::Sequence::create(
            {engine::Spawn::create({engine::MoveTo::create(kSuckTime, t), engine::ScaleTo::create(kSuckTime, kSuckedScale)}),
             engine::CallFuncN::create(this, callfuncN_selector(CleanScene::xiTanAction))}));
        // Only m_suckedList grows inside the loop; erasing from m_foreignBodyList here would
        // invalidate the iterators of the walk.
        m_suckedList.push_back(body);
    }
    // Rebuilt after the walk, in the old order, without what is being sucked away.
    std::erase_if(m_foreignBodyList, [this](const engine::RefPtr<engine::Sprite>& b) { return listed(m_suckedList, b.get()); });
}

void CleanScene::xiTanAction(engine::Node* body) {
    engine::RefPtr<engine::Node> keep(body);
    body->setVisible(false);
    unlist(m_foreignBodyList, body);
    unlist(m_suckedList, body);
    removeFromContent(body);
}

// --- insecticide ---------------------------------------------------------------------------------

void CleanScene::doWithShaChongJi() {
    TQTouchableSprite* can = m_tools[kInsecticide];
    if (!can)
        return;
    const Vec2 t = toContent(can->getParent(), can->getPosition());
    // The box lies to the left of the nozzle: at (300, 150) it covers x 230 to 300 and y 125 to
    // 175.
    const Rect area(t.x - kSprayReach, t.y - 0.5f * kSprayBand, kSprayReach, kSprayBand);
    const SpriteList bugs = m_bugList;
    for (const engine::RefPtr<engine::Sprite>& bug : bugs) {
        if (listed(m_dyingList, bug.get()) || !area.containsPoint(bug->getPosition()))
            continue;
        const Vec2 p = bug->getPosition();
        // Its lap and its crawl go on while it hops and drops out of the view.
        bug->runAction(engine::Sequence::create(
            {engine::JumpTo::create(kJumpTime, Vec2(p.x + kJumpShift, p.y - kJumpShift), kJumpHeight, 1),
             engine::MoveTo::create(kFallTime, Vec2(p.x + kJumpShift, -bug->getContentSize().height)),
             engine::CallFuncN::create(this, callfuncN_selector(CleanScene::shaChongFinish))}));
        m_dyingList.push_back(bug);
    }
}

// Runs 0.6 s after the hit, once the 0.3 s hop and the 0.3 s fall are over. Until then the bug is
// in both lists, so it still counts as present but cannot be hit again.
void CleanScene::shaChongFinish(engine::Node* bug) {
    engine::RefPtr<engine::Node> keep(bug);
    unlist(m_dyingList, bug);
    unlist(m_bugList, bug);
    removeFromContent(bug);
}

void CleanScene::playShaChongParticle(float) {
    TQTouchableSprite* can = m_tools[kInsecticide];
    if (!can)
        return;
    if (engine::ParticleSystem* puff = engine::ParticleSystem::create("penwu.plist")) {
        can->addChild(puff, kParticleZ);
        puff->setRotation(kSprayTurn);
        puff->setAutoRemoveOnFinish(true);
        const engine::Size size = can->getContentSize();
        // The puff leaves near the can's left edge at the height of the can's anchor, which is
        // also the centre line of the box tested in doWithShaChongJi.
        puff->setPosition(Vec2(0.05f * size.width, size.height * can->getAnchorPoint().y));
    }
    m_soundId = engine::AudioEngine::instance().playEffect("penwu.mp3");
}

// Keeps the repeating action in m_pCanAnimation and makes it only while none is held; the result
// is null when a picture could not be loaded.
engine::Action* CleanScene::shaChongJIAction() {
    if (!m_pCanAnimation) {
        engine::Animate* frames = inside::frameAnimation(
            {"shachong1.png", "shachong1.png", "shachong1.png", "shachong2.png", "shachong2.png", "shachong2.png"},
            kCanFrameTime);
        if (frames)
            m_pCanAnimation = engine::RepeatForever::create(frames);
    }
    return m_pCanAnimation.get();
}

// --- ointment ------------------------------------------------------------------------------------

void CleanScene::doWithChuangShangYao() {
    TQTouchableSprite* tube = m_tools[kOintment];
    engine::Texture2D* dab = engine::TextureCache::instance().addImage("yao3.png");
    if (!tube || !dab)
        return;
    const Vec2 t = toContent(tube->getParent(), tube->getPosition());
    const engine::Size blobSize = dab->contentSize();
    for (const engine::RefPtr<engine::Sprite>& item : m_scarList) {
        auto* scar = dynamic_cast<StatefulSprite*>(item.get());
        // The state changes with the first dab, so a scar the tube crosses again gets no second
        // one, although it stays in m_scarList.
        if (!scar || scar->m_nState != StatefulSprite::kUntreated)
            continue;
        const Vec2 at = scar->getPosition();
        if (!Rect(at.x - 0.5f * blobSize.width, at.y - 0.5f * blobSize.height, blobSize.width, blobSize.height).containsPoint(t))
            continue;
        engine::Sprite* blob = engine::Sprite::createWithTexture(dab);
        // The state is still unchanged here, so the scar can be tried again at the next test.
        if (!blob)
            continue;
        blob->setScale(0.0f);
        // A child's position counts from its parent's lower left corner, so half the scar's size
        // is the scar's middle.
        blob->setPosition(Vec2(scar->getContentSize().width * 0.5f, scar->getContentSize().height * 0.5f));
        scar->addChild(blob);
        scar->m_nState = StatefulSprite::kOintmentApplied;
        // 0.3 s of growth and 5 s of rest put the callback 5.3 s after the touch; the 2 s fade
        // then ends at about 7.3 s.
        blob->runAction(engine::Sequence::create(
            {engine::ScaleTo::create(kBlobGrowTime, 1.0f), engine::DelayTime::create(kBlobRestTime),
             engine::CallFuncN::create(this, callfuncN_selector(CleanScene::ActionEndChuangShangYao))}));
        m_treatedList.push_back(item);
    }
}

void CleanScene::ActionEndChuangShangYao(engine::Node* blob) {
    // Opacity does not pass to children: scar and dab fade side by side.
    if (engine::Node* scar = blob->getParent())
        scar->runAction(engine::FadeOut::create(kHealFadeTime));
    blob->runAction(engine::FadeOut::create(kHealFadeTime));
}
