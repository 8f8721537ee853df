// The inside view's saved content: the node itself, new or restored, and the foreign bodies and scars placed in it.

#include "game/scenes/inside/InsideContent.hpp"

#include "engine/core/scene/Layer.hpp"
#include "game/core/app/DesignBox.hpp"
#include "game/core/app/GameSharedService.hpp"
#include "game/scenes/inside/InsideNodes.hpp"
#include "game/scenes/inside/StatefulSprite.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

using engine::Vec2;

namespace inside {

namespace {

constexpr int kContentNodeZ = 2;
constexpr int kForeignBodyZ = 2;
constexpr int kScarZ = 1;
constexpr float kViewCentreY = 500.0f * sizeScale;
constexpr int kForeignBodyPictures = 7;
constexpr int kScarPictures = 2;
const int kForeignBodyMinRadius = int(5.0f * sizeScale);
const int kForeignBodyMaxRadius = int(240.0f * sizeScale);
const int kScarMinRadius = int(170.0f * sizeScale);
const int kScarMaxRadius = int(240.0f * sizeScale);

std::string numberedPicture(const char* format, int number) {
    char name[32];
    std::snprintf(name, sizeof name, format, number);
    return name;
}

} // namespace

bool InsideContent::take(engine::Layer* contentLayer) {
    m_layer = contentLayer;
    GameSharedService* state = GameSharedService::getGameInstance();
    const bool fresh = !state->m_insideViewNode;
    if (fresh) {
        m_node = engine::Node::create();
    } else {
        // The shared state keeps its reference while the node changes parents.
        m_node = state->m_insideViewNode;
        if (m_node->getParent())
            m_node->removeFromParentAndCleanup(true);
    }
    m_node->setAnchorPoint(Vec2(0.0f, 0.0f));
    m_node->setPosition(Vec2(0.0f, 0.0f));
    m_layer->addChild(m_node.get(), kContentNodeZ);
    return fresh;
}

void InsideContent::save() { GameSharedService::getGameInstance()->m_insideViewNode = m_node; }

Vec2 InsideContent::contentPoint(const Vec2& layerPoint) const {
    return m_node->convertToNodeSpace(m_layer->convertToWorldSpace(layerPoint));
}

Vec2 InsideContent::pointOnRing(const Vec2& centre, float radius, float degrees) const {
    const float a = radians(degrees);
    return contentPoint(centre + Vec2(radius * std::cos(a), radius * std::sin(a)));
}

Vec2 InsideContent::toContent(const engine::Node* from, const Vec2& point) const {
    return m_node->convertToNodeSpace(from->convertToWorldSpace(point));
}

void InsideContent::placeOnRing(engine::Sprite* item, int rMin, int rMax, const SpriteList& others, float* angle) {
    const engine::Size size = item->getContentSize();
    const Vec2 centre(DesignBox::kWidth * 0.5f, kViewCentreY);
    const RingSpot spot = findRingSpot(
        [&] {
            const int d = randomBelow(rMax - rMin) + rMin;
            const float theta = float(randomBelow(360));
            return RingSpot{pointOnRing(centre, float(d), theta), theta, d};
        },
        [&](const RingSpot& s) {
            const float c = std::fabs(std::cos(radians(s.angle)));
            const float n = std::fabs(std::sin(radians(s.angle)));
            const engine::Rect test(s.position.x - 0.5f * size.width * c, s.position.y - 0.5f * size.height * n,
                                    size.width * c, size.height * n);
            return !overlapsAny(others, test);
        },
        kMaxPlacementTries);
    item->setPosition(spot.position);
    *angle = spot.angle;
}

void InsideContent::createForeignBodies() {
    for (int tag = kForeignBodyTag; tag < kForeignBodyTag + kForeignBodyCount; ++tag) {
        const int k = randomBelow(kForeignBodyPictures) + 1;
        engine::Sprite* body = engine::Sprite::create(numberedPicture("zdx_%d.png", k));
        if (!body)
            continue;
        float angle = 0.0f;
        placeOnRing(body, kForeignBodyMinRadius, kForeignBodyMaxRadius, m_foreignBodyList, &angle);
        m_node->addChild(body, kForeignBodyZ, tag);
        m_foreignBodyList.emplace_back(body);
    }
}

void InsideContent::createScars() {
    for (int tag = kScarTag; tag < kScarTag + kScarCount; ++tag) {
        const int k = randomBelow(kScarPictures) + 1;
        StatefulSprite* scar = StatefulSprite::create(numberedPicture("bh%d.png", k));
        if (!scar)
            continue;
        float angle = 0.0f;
        placeOnRing(scar, kScarMinRadius, kScarMaxRadius, m_scarList, &angle);
        // The engine turns clockwise: the scar lies along its radius.
        scar->setRotation(-angle);
        m_node->addChild(scar, kScarZ, tag);
        m_scarList.emplace_back(scar);
    }
}

bool InsideContent::overlapsAny(const SpriteList& list, const engine::Rect& rect) {
    for (const engine::RefPtr<engine::Sprite>& sprite : list) {
        const engine::Size size = sprite->getContentSize();
        const float m = std::max(size.width, size.height);
        const Vec2 p = sprite->getPosition();
        if (engine::Rect(p.x - m * 0.5f, p.y - m * 0.5f, m, m).intersectsRect(rect))
            return true;
    }
    return false;
}

void InsideContent::relistForeignBodies() {
    for (int tag = kForeignBodyTag; tag < kForeignBodyTag + kForeignBodyCount; ++tag)
        if (auto* body = dynamic_cast<engine::Sprite*>(m_node->getChildByTag(tag)))
            m_foreignBodyList.emplace_back(body);
}

void InsideContent::relistScars() {
    for (int tag = kScarTag; tag < kScarTag + kScarCount; ++tag) {
        auto* scar = dynamic_cast<StatefulSprite*>(m_node->getChildByTag(tag));
        if (!scar)
            continue;
        if (scar->state() == ScarState::kUntreated)
            m_scarList.emplace_back(scar);
        else
            scar->removeFromParentAndCleanup(true);
    }
}

// --- removals ------------------------------------------------------------------------------------

bool InsideContent::listed(const SpriteList& list, const engine::Node* item) {
    return std::any_of(list.begin(), list.end(), [item](const engine::RefPtr<engine::Sprite>& s) { return s.get() == item; });
}

void InsideContent::unlist(SpriteList& list, const engine::Node* item) {
    std::erase_if(list, [item](const engine::RefPtr<engine::Sprite>& s) { return s.get() == item; });
}

void InsideContent::removeFromContent(engine::Node* item) {
    if (item && m_node && item->getParent() == m_node.get())
        item->removeFromParentAndCleanup(true);
}

StatefulSprite* InsideContent::untreatedScarUnder(const Vec2& point, const engine::Size& reach) const {
    for (const engine::RefPtr<engine::Sprite>& item : m_scarList) {
        auto* scar = dynamic_cast<StatefulSprite*>(item.get());
        if (!scar || scar->state() != ScarState::kUntreated)
            continue;
        const Vec2 at = scar->getPosition();
        if (engine::Rect(at.x - 0.5f * reach.width, at.y - 0.5f * reach.height, reach.width, reach.height).containsPoint(point))
            return scar;
    }
    return nullptr;
}

void InsideContent::applyOintment(StatefulSprite* scar) {
    scar->setState(ScarState::kOintmentApplied);
    m_treatedList.emplace_back(scar);
}

void InsideContent::markSucked(engine::Sprite* body) { m_suckedList.emplace_back(body); }

void InsideContent::dropSucked() {
    std::erase_if(m_foreignBodyList, [this](const engine::RefPtr<engine::Sprite>& b) { return listed(m_suckedList, b.get()); });
}

void InsideContent::sucked(engine::Node* body) {
    engine::RefPtr<engine::Node> keep(body);
    body->setVisible(false);
    unlist(m_foreignBodyList, body);
    unlist(m_suckedList, body);
    removeFromContent(body);
}

void InsideContent::commitRemovals() {
    for (const SpriteList* list : {&m_suckedList, &m_treatedList})
        for (const engine::RefPtr<engine::Sprite>& item : *list)
            removeFromContent(item.get());
}

} // namespace inside
