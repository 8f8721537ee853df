// Ear scene: layout and the carried figure, the endoscope's drag, clamp, slide home and slide into the ear, the next arrow.

#include "EarSceneSupport.hpp"

#include "engine/core/actions/Actions.hpp"
#include "engine/nodes/TransitionCrossFade.hpp"
#include "game/scenes/inside/InsideScene.hpp"
#include "game/toolkit/BackgroundLayer.hpp"

using engine::Vec2;
using gametest::EarSceneTest;

namespace {

// The window keeps the design width of 320 points and takes its height from the surface's ratio:
// 320 * 800 / 480 = 533.3, which is 53.3 points more than the 480-point layout.
constexpr float kWindowHeight = 320.0f * 800.0f / 480.0f; // 480 x 800 surface

// rfind with start position 0 can only match at the first character, so this is a prefix test.
// Text after the prefix is ignored, and a line that holds the name further in does not count.
long countStarting(const std::vector<std::string>& lines, const std::string& prefix) {
    return std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
}

} // namespace

TEST_F(EarSceneTest, SceneStacksItsLayersAndPlacesTheStaticLayout) {
    EarScene* scene = open(1);
    // The EarScene is itself a child of the running scene, and the other layers are its siblings
    // there. The size is asserted first because a missing layer would make the indexing below run
    // past the end.
    const auto& layers = director()->getRunningScene()->getChildren();
    ASSERT_EQ(layers.size(), 5u);
    EXPECT_EQ(layers[0], scene);
    EXPECT_STREQ(layers[1]->className(), "BackgroundLayer");
    EXPECT_EQ(static_cast<BackgroundLayer*>(layers[1])->getBackgroundSprite()->getPictureName(), "changj1.png");
    EXPECT_EQ(layers[2], scene->getStageLayer());
    EXPECT_EQ(layers[3], scene->getDeskLayer());
    EXPECT_EQ(layers[4], scene->getTopLayer());
    EXPECT_EQ(layers[4]->getZOrder(), 4);
    // Window 320 x 533.3: the stage stands on the bottom like the face scene's figure layer,
    // the top layer hangs from the top edge, the desk stands on the bottom.
    EXPECT_EQ(scene->getStageLayer()->getPosition(), Vec2(0, 0));
    // 533.3 - 480 = 53.3: lifting the layer by the surplus height brings its own y = 480 to the
    // window's top edge, so positions inside it can be written as 480 minus something.
    EXPECT_NEAR(scene->getTopLayer()->getPositionY(), kWindowHeight - 480.0f, 1e-3);
    EXPECT_EQ(scene->getDeskLayer()->getPosition(), Vec2(0, 0));

    // The strip height feeds the arrow, table and help positions below. With 50 points, the table
    // goes to y = -0.3 * 50 = -15, partly under the window's bottom edge.
    const float hS = scene->topStripHeight();
    EXPECT_FLOAT_EQ(hS, 50.0f);
    engine::MenuItemImage* next = scene->nextArrow();
    EXPECT_EQ(next->getTag(), 202);
    const engine::Size arrow = next->getContentSize();
    EXPECT_EQ(next->getPosition(), Vec2(320.0f - arrow.width / 2, 480.0f - hS - 0.2f * arrow.height));
    EXPECT_TRUE(next->isVisible());
    EXPECT_EQ(scene->table()->getPictureName(), "zhuozi.png");
    EXPECT_EQ(scene->table()->getPosition(), Vec2(0.0f, -0.3f * hS));
    // The table is stretched to the full 320 points whatever the width of its picture, so the
    // expected scale is computed from the picture.
    EXPECT_FLOAT_EQ(scene->table()->getScaleX(), 320.0f / scene->table()->getContentSize().width);
    engine::Sprite* help = scene->helpPicture();
    EXPECT_EQ(help->getPictureName(), "help_12.png");
    // The resting state of the help picture is small and fully transparent; grabbing the scope is
    // what makes it grow and appear.
    EXPECT_FLOAT_EQ(help->getScale(), 0.3f);
    EXPECT_EQ(help->getOpacity(), 0);
    const engine::Size helpSize = help->getContentSize();
    EXPECT_EQ(help->getPosition(), Vec2(helpSize.width / 2, 480.0f - hS - helpSize.height / 2));
}

// The figure gets a parent, an offset, a scale and a running action before the scene opens, so
// each value checked afterwards must have been reset by the entry and not simply been the default.
TEST_F(EarSceneTest, EntryTakesOverTheFigureAndLaysOutTheScopeAndTheTarget) {
    engine::Layer* figure = makeFigure();
    engine::Layer* oldParent = engine::Layer::create();
    // This parent is never put into a scene, so the test holds its own reference during the frames
    // that open() runs. The release further down gives it back after the last check.
    oldParent->retain();
    oldParent->addChild(figure);
    figure->setPosition(Vec2(30, 40));
    figure->setScale(0.75f);
    // Five seconds is far longer than the single frame run by open(), so the count of 0 actions
    // below cannot come from the move having finished.
    figure->runAction(engine::MoveBy::create(5.0f, Vec2(100, 0)));
    EarScene* scene = open(4, figure);

    EXPECT_EQ(figure->getParent(), scene->getStageLayer());
    EXPECT_EQ(GameSharedService::getGameInstance()->m_patientNode.get(), figure);
    EXPECT_EQ(figure->getPosition(), Vec2(0, 0));
    EXPECT_FLOAT_EQ(figure->getScale(), 1.0f) << "the stage layer carries the window fit the face scene gave the figure";
    EXPECT_EQ(figure->numberOfRunningActions(), 0u) << "clean-up stops what still ran on it";
    EXPECT_EQ(oldParent->getChildrenCount(), 0u);
    oldParent->release();

    TouchableSprite* endoscope = scope();
    ASSERT_TRUE(endoscope);
    EXPECT_EQ(endoscope->getPictureName(), "xianweijin.png");
    EXPECT_EQ(endoscope->getTag(), 409);
    EXPECT_EQ(endoscope->getZOrder(), 100);
    EXPECT_EQ(endoscope->getParent(), scene->getStageLayer());
    EXPECT_EQ(endoscope->getAnchorPoint(), Vec2(1, 0));
    // The anchor (1, 0) is the lower right corner, so x = 64 is where the scope's right end stands
    // and the rest reaches to the left of it. The height is 0.26 * 480 = 124.8.
    EXPECT_EQ(endoscope->getPosition(), Vec2(64.0f, 0.26f * 480.0f));
    ASSERT_EQ(scene->homePositions().size(), 1u);
    EXPECT_EQ(scene->homePositions()[0], endoscope->getPosition());

    engine::Sprite* target = scene->targetMarker();
    EXPECT_EQ(target->getPictureName(), "tip.png");
    EXPECT_EQ(target->getZOrder(), 10);
    const Vec2 ear = face::patientLook(4).earTarget;
    // The ear is stored in artwork pixels, two to a point, measured from the head's lower left
    // corner. An ear at (40, 300) would give (20, 150), and with the head's corner at (0, -30) the
    // marker would stand at (20, 120).
    EXPECT_EQ(target->getPosition(), kHeadCorner + Vec2(0.5f * ear.x, 0.5f * ear.y)) << "on the carried head's ear";
    EXPECT_FALSE(target->isVisible());
    // The pulse runs while it is hidden: 0.8 -> 0.9 in 0.3 s, -> 1.1 in 0.3 s, again.
    seconds(0.3);
    EXPECT_NEAR(target->getScale(), 0.9f, 0.01f);
    seconds(0.3);
    EXPECT_NEAR(target->getScale(), 1.1f, 0.01f);
    seconds(0.3);
    EXPECT_NEAR(target->getScale(), 0.9f, 0.01f);
}

TEST_F(EarSceneTest, TheTargetSitsOnEachPatientsDrawnEarWithinTheScopesReach) {
    for (int patient = face::kFirstPatient; patient <= face::kLastPatient; ++patient) {
        SCOPED_TRACE(patient);
        EarScene* scene = open(patient);
        EXPECT_EQ(scene->patientId(), patient);
        engine::Sprite* target = scene->targetMarker();
        const Vec2 ear = face::patientLook(patient).earTarget;
        EXPECT_EQ(target->getPosition(), kHeadCorner + Vec2(0.5f * ear.x, 0.5f * ear.y));
        // On the head's left side, inside its picture.
        const engine::Size head = engine::Sprite::create(face::patientLook(patient).headPicture)->getContentSize();
        // The halved ear coordinates are compared with the head's size in points: the ear has to
        // lie in the left quarter of the picture and between 30% and 70% of its height.
        EXPECT_GT(ear.x * 0.5f, 0.0f);
        EXPECT_LT(ear.x * 0.5f, 0.25f * head.width);
        EXPECT_GT(ear.y * 0.5f, 0.3f * head.height);
        EXPECT_LT(ear.y * 0.5f, 0.7f * head.height);
        // Even at its smallest pulse the box meets the area the clamp lets the tip into.
        const float w = scope()->getContentSize().width;
        const float half = 0.9f * 0.5f * target->getContentSize().width;
        // Two ranges meet when each one's far edge passes the other's near edge, hence the pairs
        // of checks. The limits are those of the clamp test: 0.2 to 0.98 of the scope's width
        // across, 72 to 408 up.
        EXPECT_GT(target->getPositionX() + half, 0.2f * w);
        EXPECT_LT(target->getPositionX() - half, 0.98f * w);
        EXPECT_GT(target->getPositionY() + half, 72.0f);
        EXPECT_LT(target->getPositionY() - half, 408.0f);
    }
}

// The scope is followed through its whole cycle of at rest, held, sliding home and at rest again.
// The arrow, the marker and the help picture are checked against the state at each stage.
TEST_F(EarSceneTest, DroppedAnywhereElseTheScopeSlidesHomeAndOnlyThenCanBeCaughtAgain) {
    EarScene* scene = open(1);
    const Vec2 home = scope()->getPosition();
    EXPECT_EQ(scene->scopeState(), ScopeState::kAtRest);
    grab();
    EXPECT_TRUE(scope()->isDragging());
    EXPECT_EQ(scene->scopeState(), ScopeState::kHeld);
    EXPECT_TRUE(scene->targetMarker()->isVisible());
    EXPECT_FALSE(scene->nextArrow()->isVisible()) << "no leaving in the middle of a drag";
    seconds(0.2);
    EXPECT_EQ(scene->helpPicture()->getOpacity(), 255);
    // The help picture overshoots: from 0.3 up to 1.15 in the first 0.2 s, then back to 1.0 in the
    // next 0.2 s.
    EXPECT_NEAR(scene->helpPicture()->getScale(), 1.15f, 0.01f);
    seconds(0.2);
    EXPECT_FLOAT_EQ(scene->helpPicture()->getScale(), 1.0f);

    // moveTipTo() works in window points, so the stage position is converted first. (150, 300) is
    // inside the clamp and off the target, so the scope gets there unchanged and the release sends
    // it home.
    moveTipTo(scene->getStageLayer()->convertToWorldSpace(Vec2(150, 300)));
    EXPECT_NEAR(scope()->getPositionX(), 150.0f, 1e-3);
    EXPECT_NEAR(scope()->getPositionY(), 300.0f, 1e-3);
    release();
    EXPECT_EQ(scene->scopeState(), ScopeState::kSlidingHome);
    EXPECT_FALSE(scene->targetMarker()->isVisible());
    EXPECT_FALSE(scope()->isTouchEnabled());
    seconds(0.15);
    EXPECT_NE(scope()->getPosition(), home);
    EXPECT_LT(scene->helpPicture()->getOpacity(), 10) << "faded out in 0.1 s";
    // A finger on the sliding scope catches nothing.
    grab();
    // grab() aims at where the scope is at this moment, so the finger really is on it. The catch
    // fails because touch stays disabled until the slide ends.
    EXPECT_FALSE(scope()->isDragging());
    touch(2, m_finger.x, m_finger.y);
    EXPECT_FALSE(scene->nextArrow()->isVisible());
    // seconds() rounds to whole frames: 9 for the 0.15 s above and 10 here, which together carry
    // the scope all the way home.
    seconds(0.17);
    EXPECT_NEAR(scope()->getPositionX(), home.x, 1e-3);
    EXPECT_NEAR(scope()->getPositionY(), home.y, 1e-3);
    EXPECT_TRUE(scope()->isTouchEnabled());
    EXPECT_EQ(scene->scopeState(), ScopeState::kAtRest);
    EXPECT_TRUE(scene->nextArrow()->isVisible());
    EXPECT_TRUE(running("EarScene")) << "still the ear scene";
}

TEST_F(EarSceneTest, TheScopeIsClampedByItsOwnWidthAndTheBoxHeight) {
    EarScene* scene = open(2);
    const float w = scope()->getContentSize().width;
    // The rows are: beyond both lower limits, beyond both upper limits, freely inside, and exactly
    // on the lower limits, which must not be pushed any further.
    const struct {
        Vec2 wanted, got;
    } cases[] = {
        {Vec2(-100, -100), Vec2(0.2f * w, 72)},
        {Vec2(600, 600), Vec2(0.98f * w, 408)},
        {Vec2(100, 300), Vec2(100, 300)},
        {Vec2(0.2f * w, 72), Vec2(0.2f * w, 72)},
    };
    grab();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.wanted.x << ", " << c.wanted.y);
        // All rows share one drag. Each move is measured from where the clamp left the scope, not
        // from where the finger had asked it to go, so a clamped row does not shift the next one.
        moveTipTo(scene->getStageLayer()->convertToWorldSpace(c.wanted));
        EXPECT_NEAR(scope()->getPositionX(), c.got.x, 1e-3);
        EXPECT_NEAR(scope()->getPositionY(), c.got.y, 1e-3);
    }
    release();
}

TEST_F(EarSceneTest, TheTipOnTheTargetSlidesTheScopeInAndFadesToTheInsideView) {
    EarScene* scene = open(1);
    engine::Sprite* target = scene->targetMarker();
    grab();
    // On the way, still short of the target.
    moveTipTo(scene->getStageLayer()->convertToWorldSpace(Vec2(150, 140)));
    EXPECT_TRUE(scope()->isDragging());
    // No release is needed to trigger the slide: reaching the marker during the drag is enough,
    // and the state has changed by the time this move returns.
    moveTipTo(scene->getStageLayer()->convertToWorldSpace(target->getPosition()));
    EXPECT_FALSE(scope()->isDragging()) << "the drag ends at once";
    EXPECT_FALSE(scope()->isTouchEnabled());
    EXPECT_EQ(scene->scopeState(), ScopeState::kSlidingIn);
    EXPECT_FALSE(target->isVisible());
    // Lifting the finger now changes nothing: no slide home.
    release();
    EXPECT_EQ(scene->scopeState(), ScopeState::kSlidingIn);
    EXPECT_FALSE(scene->nextArrow()->isVisible());
    seconds(0.1);
    // Halfway through the slide the scope must be strictly between its start on the marker and its
    // end, half a marker width further right. The inside view must not exist yet.
    EXPECT_GT(scope()->getPositionX(), target->getPositionX());
    EXPECT_LT(scope()->getPositionX(), target->getPositionX() + target->getContentSize().width / 2);
    EXPECT_FALSE(GameSharedService::getGameInstance()->m_insideViewNode);
    seconds(0.1);
    // The arriving scope only asks for the new scene; the change is made on the following frame,
    // so one more is run before looking at the running scene.
    frames(1);
    EXPECT_NEAR(scope()->getPositionX(), target->getPositionX() + target->getContentSize().width / 2, 1e-3);
    EXPECT_NEAR(scope()->getPositionY(), target->getPositionY(), 1e-3);
    EXPECT_STREQ(director()->getRunningScene()->className(), "TransitionCrossFade");
    EXPECT_TRUE(GameSharedService::getGameInstance()->m_insideViewNode) << "the inside view is built";
    seconds(0.1);
    auto* fade = static_cast<engine::TransitionCrossFade*>(director()->getRunningScene());
    // One frame is 1/60 s, or 0.083 of a 0.2 s fade, so the tolerance of 0.1 allows the progress
    // to be one frame off.
    EXPECT_NEAR(fade->progress(), 0.5f, 0.1f) << "a 0.2 s cross-fade";
    seconds(0.15);
    EXPECT_TRUE(running("InsideScene"));
    EXPECT_FALSE(running("EarScene"));
}

TEST_F(EarSceneTest, ThePulseDecidesWhetherTheTipIsOnTheTarget) {
    EarScene* scene = open(1);
    engine::Sprite* target = scene->targetMarker();
    // This is half the width at scale 1. A half of 20 puts the rim below at 21 points, while the
    // box reaches 18 points at scale 0.9 and 22 at 1.1.
    const float half = target->getContentSize().width / 2;
    // At the rim of the box at scale 1.1, outside it at 0.9 (right of it: the
    // clamp stops the tip at 0.2 of the scope's width on the left).
    const Vec2 rim = target->getPosition() + Vec2(1.05f * half, 0);
    seconds(0.3); // scale 0.9
    grab();
    moveTipTo(scene->getStageLayer()->convertToWorldSpace(rim));
    EXPECT_TRUE(scope()->isDragging());
    seconds(0.3); // scale 1.1
    // The scope stood still while the box grew around it. Half a point upward produces another
    // move event at the larger scale and keeps the same distance to the right.
    moveTipTo(scene->getStageLayer()->convertToWorldSpace(rim + Vec2(0.0f, 0.5f)));
    EXPECT_FALSE(scope()->isDragging());
    release();
}

TEST_F(EarSceneTest, TheNextArrowFadesToTheResultSceneWithTheFigure) {
    EarScene* scene = open(5);
    engine::Node* figure = GameSharedService::getGameInstance()->m_patientNode.get();
    const Vec2 at = worldMiddle(scene->nextArrow());
    tap(at.x, at.y);
    EXPECT_EQ(countStarting(m_audio, "playEffect main_button.wav"), 1);
    EXPECT_STREQ(director()->getRunningScene()->className(), "TransitionCrossFade");
    // 0.35 s outlasts the fade, so the result scene is the running one by then and no longer part
    // of a transition.
    seconds(0.35);
    EXPECT_TRUE(running("ResultScene"));
    // Comparing pointers shows that the very same node was handed on, not one built anew for the
    // result scene.
    EXPECT_EQ(GameSharedService::getGameInstance()->m_patientNode.get(), figure) << "the figure travels on";
}

TEST_F(EarSceneTest, AnotherTagOnlyPlaysTheSound) {
    EarScene* scene = open(1);
    engine::Node* other = engine::Node::create();
    other->setTag(7);
    // The handler is called directly with a bare node tagged 7 instead of the arrow's 202. The
    // sound does not depend on the tag, but the scene change does; the two frames after it would
    // let a wrongly requested change show.
    scene->arrowTapped(other);
    frames(2);
    EXPECT_EQ(countStarting(m_audio, "playEffect main_button.wav"), 1);
    EXPECT_TRUE(running("EarScene"));
}
