// The bugs of the inside view: creation, laps of eight 45-degree steps chained for ever, restart from saved content.

#include "game/scenes/inside/InsideBugs.hpp"

#include "engine/core/actions/Actions.hpp"
#include "game/core/app/DesignBox.hpp"
#include "game/scenes/inside/BugSprite.hpp"
#include "game/scenes/inside/InsideNodes.hpp"

#include <algorithm>

using engine::Vec2;

namespace inside {

namespace {

constexpr int kBugZ = 4;
constexpr int kStepsPerLap = 8;
constexpr float kStepDegrees = 45.0f;
constexpr int kStepTimeSpread = 3; // a step lasts 4, 5 or 6 s
constexpr float kStepTimeBase = 4.0f;
constexpr int kOdds = 100; // a kind or a mirroring is chosen when (random mod 100) > 50
constexpr int kThreshold = 50;
constexpr float kFrameTime = 0.05f;
const Vec2 kCentre(DesignBox::kWidth * 0.5f, 500.0f * sizeScale); // content layer space
const int kMinRadius = int(30.0f * sizeScale);
const int kMaxRadius = int(220.0f * sizeScale);

const char* kindPicture(int kind) { return kind == BugSprite::kCrawler ? "chongzi1.png" : "manchong.png"; }

/// The kind's crawl, for ever; slow bugs squeeze, every other kind crawls.
engine::Action* crawlAnimation(int kind) {
    engine::Animate* frames =
        kind == BugSprite::kSlowBug
            ? frameAnimation({"manchong.png", "manchong.png", "manchong1.png", "manchong1.png"}, kFrameTime)
            : frameAnimation({"chongzi1.png", "chongzi2.png", "chongzi3.png"}, kFrameTime);
    return frames ? engine::RepeatForever::create(frames) : nullptr;
}

} // namespace

void InsideBugs::initBugs() {
    for (int tag = InsideContent::kBugTag; tag < InsideContent::kBugTag + InsideContent::kBugCount; ++tag) {
        const int kind = randomBelow(kOdds) > kThreshold ? BugSprite::kCrawler : BugSprite::kSlowBug;
        const bool flipped = randomBelow(kOdds) > kThreshold;
        BugSprite* bug = BugSprite::create(kindPicture(kind));
        if (!bug)
            continue;
        const float m = std::max(bug->getContentSize().width, bug->getContentSize().height);
        const RingSpot spot = findRingSpot(
            [&] {
                const float theta = float(randomBelow(360));
                const int d = randomBelow(kMaxRadius - kMinRadius) + kMinRadius;
                return RingSpot{m_content.pointOnRing(kCentre, float(d), theta), theta, d};
            },
            // Twice the bug's size round it, so no two bugs start on top of each other.
            [&](const RingSpot& s) {
                return !InsideContent::overlapsAny(m_bugList, engine::Rect(s.position.x - m, s.position.y - m, 2.0f * m, 2.0f * m));
            },
            InsideContent::kMaxPlacementTries);
        bug->setPosition(spot.position);
        m_content.node()->addChild(bug, kBugZ, tag);
        bug->m_kind = kind;
        if (flipped) {
            bug->setScaleY(-1.0f);
            bug->m_flipped = 1;
        }
        // The engine turns clockwise: the bug's x axis points along its angle.
        bug->setRotation(-spot.angle);
        bug->m_angle = spot.angle;
        if (engine::Action* crawl = crawlAnimation(kind))
            bug->runAction(crawl);
        m_bugList.emplace_back(bug);
        // The first lap keeps the radius the bug was placed on.
        runLaps(bug, createBugLap(bug, kCentre, spot.radius, 0, 0));
    }
}

engine::FiniteTimeAction* InsideBugs::createBugLap(BugSprite* bug, const Vec2& centre, int radius, int maxRadius,
                                                   int minRadius) const {
    const int speed = randomBelow(kStepTimeSpread);
    if (radius < 0)
        radius = maxRadius > minRadius ? randomBelow(maxRadius - minRadius) + minRadius : minRadius;
    bug->setRotation(-bug->m_angle);
    if (bug->m_kind != BugSprite::kCrawler && bug->m_kind != BugSprite::kSlowBug)
        return nullptr;
    const float t = float(speed) + kStepTimeBase;
    float direction = 0.0f;
    if (bug->m_flipped == 0)
        direction = -1.0f; // clockwise on screen
    else if (bug->m_flipped == 1)
        direction = 1.0f;
    else
        return nullptr;
    std::vector<engine::FiniteTimeAction*> steps;
    for (int k = 1; k <= kStepsPerLap; ++k) {
        const float theta = bug->m_angle + direction * kStepDegrees * float(k);
        // Rotate-to turns the shorter way: 45 degrees a step.
        steps.push_back(engine::Spawn::create({engine::MoveTo::create(t, m_content.pointOnRing(centre, float(radius), theta)),
                                               engine::RotateTo::create(t, -theta)}));
    }
    return engine::Sequence::createWithArray(steps);
}

void InsideBugs::runLaps(BugSprite* bug, engine::FiniteTimeAction* lap) {
    if (!lap)
        return;
    bug->runAction(engine::Sequence::create(
        {lap, engine::CallFuncN::create(&m_owner, [this](engine::Node* lapped) { lapDone(lapped); })}));
}

void InsideBugs::lapDone(engine::Node* node) {
    auto* bug = dynamic_cast<BugSprite*>(node);
    if (!bug)
        return;
    // The lap ended at the start angle on the old circle; the first step of
    // the next one carries the bug onto its new circle.
    runLaps(bug, createBugLap(bug, kCentre, -1, kMaxRadius, kMinRadius));
}

void InsideBugs::initBugsFormSave(BugSprite* bug) {
    const int d = randomBelow(kMaxRadius - kMinRadius) + kMinRadius;
    bug->setPosition(m_content.pointOnRing(kCentre, float(d), bug->m_angle));
    if (bug->m_kind == BugSprite::kCrawler || bug->m_kind == BugSprite::kSlowBug) {
        if (bug->m_flipped == 1)
            bug->setScaleY(-1.0f);
        bug->setRotation(-bug->m_angle);
    }
    if (engine::Action* crawl = crawlAnimation(bug->m_kind))
        bug->runAction(crawl);
    runLaps(bug, createBugLap(bug, kCentre, d, 0, 0));
}

void InsideBugs::relist() {
    for (int tag = InsideContent::kBugTag; tag < InsideContent::kBugTag + InsideContent::kBugCount; ++tag) {
        if (auto* bug = dynamic_cast<BugSprite*>(m_content.node()->getChildByTag(tag))) {
            m_bugList.emplace_back(bug);
            initBugsFormSave(bug);
        }
    }
}

// --- deaths ---------------------------------------------------------------------------------------

bool InsideBugs::isKillable(const engine::Sprite* bug) const { return !InsideContent::listed(m_dyingList, bug); }

void InsideBugs::died(engine::Node* bug) {
    engine::RefPtr<engine::Node> keep(bug);
    InsideContent::unlist(m_bugList, bug);
    InsideContent::unlist(m_dyingList, bug);
    m_content.removeFromContent(bug);
}

void InsideBugs::commitRemovals() {
    for (const engine::RefPtr<engine::Sprite>& bug : m_dyingList)
        m_content.removeFromContent(bug.get());
}

} // namespace inside
