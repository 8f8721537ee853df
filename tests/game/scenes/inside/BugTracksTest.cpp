// Bugs: creation, kinds and mirroring, laps of eight 45-degree steps, chaining, restart from saved content.

#include "InsideSceneSupport.hpp"

#include "engine/core/actions/Actions.hpp"
#include "game/scenes/inside/InsideNodes.hpp"

#include <set>

using engine::Vec2;
using gametest::InsideSceneTest;

namespace {

// Bug positions and lap circles are measured from this point, in the content node's coordinates.
const Vec2 kCentre(160.0f, 250.0f);

// Uses the view's own degree conversion, so the expected points share its rounding of pi.
Vec2 onCircle(float radius, float degrees) {
    const float a = inside::radians(degrees);
    return kCentre + Vec2(radius * std::cos(a), radius * std::sin(a));
}

/// Angles equal modulo 360, within `tolerance` degrees.
bool sameAngle(float a, float b, float tolerance = 0.01f) {
    // Folds the difference to the shorter way round: 350 and 5 differ by 345, and 360 - 345 gives
    // 15. For 350 and -10 the difference is 360, which leaves 0.
    const float d = std::fmod(std::fabs(a - b), 360.0f);
    return std::min(d, 360.0f - d) <= tolerance;
}

// Converts back with the view's 3.14. Below the centre atan2 wraps by a full turn, which reads as
// 360.18 degrees in this scale, so a correct angle can come out 0.18 off. This is why callers
// allow 0.2 or more.
float angleOf(const Vec2& p) { return std::atan2(p.y - kCentre.y, p.x - kCentre.x) * 180.0f / 3.14f; }

} // namespace

TEST_F(InsideSceneTest, NewBugsStartApartOnTheirCirclesFacingAlongTheirAngle) {
    // Tallies run over all five seeds, 20 bugs in total, because a single scene of four could by
    // chance hold just one kind or one mirroring. Slot 0 is never counted: the kind is asserted to
    // be 1 or 2 before it is used as an index.
    int kinds[3] = {0, 0, 0};
    int flipped = 0;
    for (long seed : {3L, 4L, 5L, 6L, 7L}) {
        SCOPED_TRACE(seed);
        InsideScene* scene = open(1, seed);
        // Drops the saved content so that the next seed builds new bugs instead of reusing these.
        // This scene's own list can still be read afterwards.
        GameSharedService::getGameInstance()->clearInsideView();
        const InsideScene::SpriteList& bugs = scene->bugs().bugList();
        ASSERT_EQ(bugs.size(), 4u);
        for (std::size_t i = 0; i < bugs.size(); ++i) {
            auto* bug = dynamic_cast<BugSprite*>(bugs[i].get());
            ASSERT_TRUE(bug);
            EXPECT_EQ(bug->getTag(), InsideScene::kBugTag + int(i));
            EXPECT_EQ(bug->getZOrder(), 4);
            ASSERT_TRUE(bug->m_kind == 1 || bug->m_kind == 2);
            ++kinds[bug->m_kind];
            flipped += bug->m_flipped;
            EXPECT_FLOAT_EQ(bug->getScaleY(), bug->m_flipped ? -1.0f : 1.0f);
            EXPECT_TRUE(sameAngle(-bug->getRotation(), bug->m_angle)) << "x axis along the angle";
            EXPECT_TRUE(sameAngle(angleOf(bug->getPosition()), bug->m_angle, 0.2f));
            const float d = distance(bug->getPosition(), kCentre);
            EXPECT_GE(d, 14.99f);
            EXPECT_LT(d, 109.01f);
            // Twice its size round it, clear of the squares of the bugs before it.
            const float m = std::max(bug->getContentSize().width, bug->getContentSize().height);
            const Vec2 p = bug->getPosition();
            // Holds the bugs placed earlier, 0 to i - 1. For the first bug it is empty and the
            // check passes trivially.
            const InsideScene::SpriteList before(bugs.begin(), bugs.begin() + long(i));
            EXPECT_FALSE(InsideScene::overlapsAny(before, engine::Rect(p.x - m, p.y - m, 2 * m, 2 * m)));
        }
    }
    EXPECT_GT(kinds[1], 0);
    EXPECT_GT(kinds[2], 0);
    EXPECT_GT(flipped, 0);
    EXPECT_LT(flipped, 20);
}

TEST_F(InsideSceneTest, EachKindCrawlsWithItsOwnFrames) {
    InsideScene* scene = open(1, 3);
    for (const auto& sprite : scene->bugs().bugList()) {
        auto* bug = static_cast<BugSprite*>(sprite.get());
        SCOPED_TRACE(bug->getTag());
        std::set<std::string> seen;
        for (int i = 0; i < 30; ++i) {
            // The picture is read before the frame advances, so the starting picture counts too.
            // Comparing whole sets then catches both a missing picture and one from the other
            // kind.
            seen.insert(bug->getPictureName());
            frames(1);
        }
        const std::set<std::string> expected = bug->m_kind == BugSprite::kCrawler
                                                   ? std::set<std::string>{"chongzi1.png", "chongzi2.png", "chongzi3.png"}
                                                   : std::set<std::string>{"manchong.png", "manchong1.png"};
        EXPECT_EQ(seen, expected);
    }
}

TEST_F(InsideSceneTest, ALapIsEightEqual45DegreeStepsBackToTheStartAngle) {
    InsideScene* scene = open(1, 9);
    // An unmirrored bug turns towards smaller angles and a mirrored one towards larger. From 30
    // degrees the first step ends at -15 or 75, and the eighth at -330 or 390, both equal to 30
    // again.
    const struct {
        int flipped;
        float direction;
    } cases[] = {{0, -1.0f}, {1, 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flipped);
        BugSprite* bug = BugSprite::create("chongzi1.png");
        bug->m_kind = BugSprite::kCrawler;
        bug->m_flipped = c.flipped;
        bug->m_angle = 30.0f;
        scene->content().node()->addChild(bug);
        bug->setPosition(onCircle(50, 30));
        // A radius of 50 is used as given. A negative radius makes the lap draw one from the range
        // in the last two arguments, upper limit first.
        engine::FiniteTimeAction* lap = scene->bugs().createBugLap(bug, kCentre, 50, 0, 0);
        ASSERT_TRUE(lap);
        const float step = lap->getDuration() / 8.0f;
        EXPECT_TRUE(step == 4.0f || step == 5.0f || step == 6.0f) << step;
        // Creating the lap already turns the bug to its start angle, before the action runs.
        EXPECT_TRUE(sameAngle(bug->getRotation(), -30.0f));
        bug->runAction(lap);
        for (int k = 1; k <= 8; ++k) {
            SCOPED_TRACE(k);
            // Runs exactly one step, for example 300 frames for 5 s, because the bug is on the
            // circle only at the ends of a step and cuts across the chord in between.
            frames(int(std::lround(step * 60.0f)));
            const float theta = 30.0f + c.direction * 45.0f * float(k);
            EXPECT_NEAR(distance(bug->getPosition(), onCircle(50, theta)), 0.0f, 0.05f);
            EXPECT_TRUE(sameAngle(bug->getRotation(), -theta, 0.05f)) << bug->getRotation();
        }
        EXPECT_EQ(bug->m_angle, 30.0f) << "the start angle never changes";
        bug->removeFromParent();
    }
}

TEST_F(InsideSceneTest, UnknownKindsOrMirroringsGetNoLapAndARandomRadiusStaysInItsRange) {
    InsideScene* scene = open(1, 10);
    BugSprite* bug = BugSprite::create("manchong.png");
    scene->content().node()->addChild(bug);
    bug->m_angle = 90.0f;
    bug->m_kind = 0;
    EXPECT_FALSE(scene->bugs().createBugLap(bug, kCentre, 50, 0, 0));
    bug->m_kind = BugSprite::kSlowBug;
    bug->m_flipped = 2;
    EXPECT_FALSE(scene->bugs().createBugLap(bug, kCentre, 50, 0, 0));
    EXPECT_TRUE(sameAngle(bug->getRotation(), -90.0f)) << "turned to its start angle all the same";
    bug->m_flipped = 0;
    EXPECT_TRUE(scene->bugs().createBugLap(bug, kCentre, -1, 15, 15)) << "an empty range takes its smallest radius";
    for (int i = 0; i < 20; ++i) {
        engine::FiniteTimeAction* lap = scene->bugs().createBugLap(bug, kCentre, -1, 110, 15);
        ASSERT_TRUE(lap);
        bug->setPosition(onCircle(40, 90));
        // Stops the lap of the previous round, since two laps at once would both move the bug.
        bug->stopAllActions();
        bug->runAction(lap);
        // After the first step the bug stands on the new lap's circle, so its distance from the
        // centre is the radius that was drawn.
        frames(int(std::lround(lap->getDuration() / 8.0f * 60.0f)));
        const float d = distance(bug->getPosition(), kCentre);
        EXPECT_GE(d, 14.95f);
        EXPECT_LT(d, 109.05f);
    }
}

TEST_F(InsideSceneTest, AFirstLapKeepsThePlacementRadiusAndLapsChainForEver) {
    InsideScene* scene = open(2, 12);
    std::vector<float> radii;
    for (const auto& bug : scene->bugs().bugList())
        radii.push_back(distance(bug->getPosition(), kCentre));
    // The first lap lasts at least 32 s; on it a bug stays between the chords' middles and the circle.
    for (int frame = 0; frame < 31 * 60; ++frame) {
        director()->mainLoop();
        for (std::size_t i = 0; i < radii.size(); ++i) {
            const float d = distance(scene->bugs().bugList()[i]->getPosition(), kCentre);
            // A chord over 45 degrees comes nearest to the centre at its middle, at radius *
            // cos(22.5), so a bug at radius 100 may dip to about 92.4.
            ASSERT_GE(d, radii[i] * std::cos(22.5f * 3.14159f / 180.0f) - 0.05f) << i;
            ASSERT_LE(d, radii[i] + 0.05f) << i;
        }
    }
    // Now 51 s have passed, more than the longest lap of 48 s, so each bug must have started
    // another lap.
    seconds(20);
    for (const auto& sprite : scene->bugs().bugList()) {
        auto* bug = static_cast<BugSprite*>(sprite.get());
        // One action changes the pictures and the other moves the bug round.
        EXPECT_EQ(bug->numberOfRunningActions(), 2u) << "the next lap runs";
    }
}

TEST_F(InsideSceneTest, ARestoredBugJumpsToAFreshRadiusAtItsStartAngle) {
    InsideScene* scene = open(5, 13);
    std::vector<float> angles;
    for (const auto& sprite : scene->bugs().bugList())
        angles.push_back(static_cast<BugSprite*>(sprite.get())->m_angle);
    // A step takes at most 6 s, so by now each bug has left its start angle by at least 45
    // degrees, and finding it back there means it really was reset.
    seconds(7);
    InsideScene* again = revisit();
    ASSERT_EQ(again->bugs().bugList().size(), angles.size());
    for (std::size_t i = 0; i < angles.size(); ++i) {
        auto* bug = static_cast<BugSprite*>(again->bugs().bugList()[i].get());
        SCOPED_TRACE(i);
        EXPECT_EQ(bug->m_angle, angles[i]);
        // Wider than for a new bug: opening the scene runs a frame, in which the bug can move by
        // almost 0.2 degrees, on top of the 0.18 from the rounded pi.
        EXPECT_TRUE(sameAngle(angleOf(bug->getPosition()), bug->m_angle, 0.5f));
        EXPECT_TRUE(sameAngle(-bug->getRotation(), bug->m_angle, 0.5f));
        EXPECT_FLOAT_EQ(bug->getScaleY(), bug->m_flipped ? -1.0f : 1.0f);
        const float d = distance(bug->getPosition(), kCentre);
        EXPECT_GE(d, 14.95f);
        EXPECT_LT(d, 109.05f);
        EXPECT_EQ(bug->numberOfRunningActions(), 2u);
    }
}
