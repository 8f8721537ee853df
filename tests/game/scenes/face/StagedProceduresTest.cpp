// Staged procedures: syringe, cotton swab close-up, hair tonic stages, tweezers and the shake.

#include "FaceSceneSupport.hpp"

#include "engine/core/input/Acceleration.hpp"
#include "game/toolkit/TouchShield.hpp"
#include "game/toolkit/ShakeSprite.hpp"

using engine::Vec2;
using gametest::FaceSceneTest;

namespace {

// Adds the steps that several staged tests share. prepareByWiping() works on m_scene, so open()
// must have run first.
class StagedTest : public FaceSceneTest {
  protected:
    /// Opens the close-up on `patch` with the swab and wipes it clean (5 s over the panel).
    void prepareByWiping(int patch) {
        dragOnto(FaceScene::kSwab, worldMiddle(m_scene->blemishes().scalpPatchSprites()[patch]));
        // An ASSERT in a helper only leaves the helper: the calling test records the failure but
        // carries on.
        ASSERT_TRUE(m_scene->swab().closeUpActive());
        seconds(0.25);
        // Wiping counts only while the swab is over the panel, so the anchor has to be moved from
        // the patch to the panel.
        moveAnchorTo(tool(FaceScene::kSwab), worldMiddle(m_scene->swab().closeUpPanel()));
        // At 60 frames a second this is 303 frames, three more than the five seconds of wiping
        // need.
        seconds(5.05);
        release();
        // Leaves time for the panel to close and the swab to travel back, for which the close-up
        // test below allows 0.45 s and 0.32 s.
        seconds(0.8);
        ASSERT_TRUE(m_scene->blemishes().patchPrepared()[patch]);
    }
    static void shake(double gx) {
        engine::Acceleration sample;
        // Only x is set; the other axes keep their defaults. The frame that follows lets the scene
        // act on the reading before the caller checks anything.
        sample.x = gx;
        director()->handleAcceleration(sample);
        frames(1);
    }
};

} // namespace

TEST_F(StagedTest, SyringeSettlesOnABlisterWaitsForATapOnItselfAndCompletes) {
    FaceScene* scene = open(1);
    TouchableSprite* syringe = tool(FaceScene::kSyringe);
    // The list drops this blister when the treatment ends, yet the test still reads its parent and
    // scale, so it holds its own reference.
    engine::RefPtr<engine::Sprite> blister = scene->blemishes().blisterSprites()[0];
    const std::size_t blisters = scene->blemishes().blisterSprites().size();
    // The drop is deliberately (3, 2) off the middle. Only then does the later check of the anchor
    // against the blister's middle prove that the syringe moved by itself.
    dragOnto(FaceScene::kSyringe, worldMiddle(blister) + Vec2(3, 2));
    EXPECT_TRUE(scene->syringe().engaged() && scene->busy());
    EXPECT_FALSE(syringe->isTouchEnabled());
    EXPECT_FALSE(scene->tray().nextArrow()->isVisible());
    // Lifting the finger must not send an engaged syringe home: its touches are already off and it
    // stays on the blister.
    release();
    seconds(0.25);
    EXPECT_EQ(worldAnchor(syringe), worldMiddle(blister));
    engine::Sprite* arrow = scene->syringe().hintArrow();
    EXPECT_TRUE(arrow->isVisible());
    EXPECT_EQ(arrow->getRotation(), 180.0f);
    EXPECT_EQ(arrow->getOpacity(), 255);
    // Tapping anywhere else does nothing, however long it waits.
    tap(160, 470);
    tap(20, 20);
    seconds(2.0);
    EXPECT_TRUE(scene->syringe().engaged());
    EXPECT_EQ(scene->blemishes().blisterSprites().size(), blisters);
    // Read only after the syringe has settled, since the tap must land where it is now and not
    // where the finger let go.
    const Vec2 on = worldMiddle(syringe);
    tap(on.x, on.y);
    EXPECT_FALSE(arrow->isVisible());
    EXPECT_EQ(picture(syringe), "zhenguan1.png");
    seconds(0.55);
    EXPECT_FALSE(scene->syringe().engaged() || scene->busy());
    // The blister leaves the list of treatable ones but not the head, where it stays at scale 0.
    EXPECT_EQ(scene->blemishes().blisterSprites().size(), blisters - 1);
    EXPECT_EQ(blister->getParent(), scene->rig().head()) << "the shrunk blister stays on the head";
    EXPECT_FLOAT_EQ(blister->getScale(), 0.0f);
    EXPECT_EQ(picture(syringe), "zhenguan2.png");
    EXPECT_EQ(picture(scene->rig().mouth()), "boy1_mouth_1.png") << "the pain face ends";
    // The scene is still on page 0, so ending the treatment may bring back the next arrow only.
    EXPECT_FALSE(scene->tray().backArrow()->isVisible());
    EXPECT_TRUE(scene->tray().nextArrow()->isVisible());
    seconds(0.25);
    EXPECT_EQ(syringe->getOpacity(), 255);
    // Touches come back later than busy() ends: the syringe first has to reappear at full opacity.
    EXPECT_TRUE(syringe->isTouchEnabled());
}

TEST_F(StagedTest, SwabCloseUpWipesForFiveSecondsInAllAndBlocksTheOtherTools) {
    FaceScene* scene = open(2);
    TouchableSprite* swab = tool(FaceScene::kSwab);
    const auto& patch = scene->blemishes().scalpPatchSprites()[1];
    dragOnto(FaceScene::kSwab, worldMiddle(patch));
    ASSERT_TRUE(scene->swab().closeUpActive());
    // Fetched after the close-up opens, because before that the list holds a placeholder without a
    // parent.
    engine::Sprite* stage = scene->blemishes().patchStageSprites()[1];
    EXPECT_EQ(picture(stage), "girl_bt1_1.png");
    EXPECT_EQ(stage->getParent(), scene->rig().head());
    EXPECT_EQ(stage->getPosition(), patch->getPosition());
    engine::Sprite* panel = scene->swab().closeUpPanel();
    EXPECT_EQ(panel->getParent(), scene->deskLayer());
    EXPECT_EQ(countPictures(panel, "tt_girl.png"), 1);
    release();
    seconds(0.3);

    // While the close-up is open the tonic shows no help and no indicator, but the patient still smiles.
    grab(tool(FaceScene::kTonic));
    frames(1);
    // The bubble still has the picture from the swab, whereas the tonic's own help is help_3.png.
    // The mouth does change, so grabbing the tonic is noticed even though its help is held back.
    EXPECT_EQ(picture(scene->tray().helpBubble()), "help_2.png");
    EXPECT_EQ(picture(scene->rig().mouth()), "girl_mouth_5.png");
    moveAnchorTo(tool(FaceScene::kTonic), worldMiddle(scene->blemishes().scalpPatchSprites()[0]));
    EXPECT_FALSE(scene->tonic().swabIndicator()->isVisible());
    release();
    seconds(0.3);

    grab(swab);
    moveAnchorTo(swab, worldMiddle(panel));
    seconds(3.0);
    // With the finger still down, leaving the panel must stop the wipe without resetting it.
    moveAnchorTo(swab, Vec2(300, 40)); // off the panel: the wipe pauses
    const int paused = patch->getOpacity();
    seconds(2.0);
    EXPECT_EQ(patch->getOpacity(), paused);
    // The patch fades in step with the time wiped: after 3 of 5 seconds, 2/5 of 255 = 102 is left.
    // The tolerance of 4 covers a few frames more or less.
    EXPECT_NEAR(paused, 255 * 2 / 5, 4);
    moveAnchorTo(swab, worldMiddle(panel));
    // Brings the total to 3.0 + 1.9 = 4.9 s, just short of done, so the panel must still be there.
    // The next 0.15 s makes it 5.05 s.
    seconds(1.9);
    EXPECT_TRUE(scene->swab().closeUpPanel() != nullptr);
    seconds(0.15);
    EXPECT_EQ(patch->getOpacity(), 0);
    seconds(0.45);
    EXPECT_EQ(scene->swab().closeUpPanel(), nullptr);
    EXPECT_FALSE(scene->swab().closeUpActive());
    EXPECT_TRUE(scene->blemishes().patchPrepared()[1]);
    EXPECT_TRUE(scene->swab().swabReturning());
    // The finger has not been lifted yet: the scene ends the drag itself, and the release below
    // must not disturb the swab's way back.
    EXPECT_FALSE(swab->isTouchEnabled()) << "the drag has ended";
    release();
    seconds(0.32);
    EXPECT_FALSE(scene->swab().swabReturning());
    EXPECT_EQ(swab->getPosition(), scene->tray().trayPositions()[FaceScene::kSwab]);
    EXPECT_TRUE(swab->isTouchEnabled());
    // A prepared patch does not open the close-up again.
    dragOnto(FaceScene::kSwab, worldMiddle(patch));
    EXPECT_FALSE(scene->swab().closeUpActive());
    release();
}

TEST_F(StagedTest, HairTonicGrowsAPreparedPatchInThreeSpraysAndNoMore) {
    FaceScene* scene = open(4);
    TouchableSprite* tonic = tool(FaceScene::kTonic);
    const auto& patch = scene->blemishes().scalpPatchSprites()[0];
    dragOnto(FaceScene::kTonic, worldMiddle(patch));
    EXPECT_TRUE(scene->tonic().swabIndicator()->isVisible()) << "wipe it first";
    // The indicator is a child of the head, so its position is compared with the patch's box in
    // local coordinates, not in the window's.
    EXPECT_EQ(scene->tonic().swabIndicator()->getPosition(), Vec2(patch->boundingBox().midX(), patch->boundingBox().midY()));
    EXPECT_EQ(countStarting(m_audio, "playEffect penwu.mp3"), 0);
    release();
    EXPECT_FALSE(scene->tonic().swabIndicator()->isVisible());
    seconds(0.3);

    prepareByWiping(0);
    // Kept because the list moves on to later sprites with each spray, while the end of the test
    // checks that this first one has faded.
    engine::Sprite* stageOne = scene->blemishes().patchStageSprites()[0];
    dragOnto(FaceScene::kTonic, worldMiddle(patch));
    // The drag onto the patch is already the first spray, taking stage 1 to 2. Each pass checks a
    // stage, waits it out and triggers the next with its last wiggle; after stage 4 that wiggle
    // must do nothing.
    for (int stage = 2; stage <= 4; ++stage) {
        SCOPED_TRACE(stage);
        EXPECT_EQ(scene->blemishes().patchStage()[0], stage);
        engine::Sprite* shown = scene->blemishes().patchStageSprites()[0];
        EXPECT_EQ(picture(shown), "boy2_bt_" + std::to_string(stage) + ".png");
        // Stages 2, 3 and 4 get orders -1, -2 and -3, so each new picture lies beneath the one
        // before and is uncovered as that one fades.
        EXPECT_EQ(shown->getZOrder(), 1 - stage);
        EXPECT_EQ(picture(tonic), "shengfaye2.png");
        // This movement comes while the spray is still running and must not start another. The
        // wait of 0.42 s below is just long enough for the next one to count.
        wiggle(tonic);
        EXPECT_EQ(scene->blemishes().patchStage()[0], stage) << "one spray at a time";
        seconds(0.42);
        wiggle(tonic);
    }
    EXPECT_TRUE(scene->blemishes().patchDone()[0]);
    EXPECT_EQ(scene->blemishes().patchStage()[0], 4);
    // Three sounds for three sprays also prove that neither the early wiggles nor the one after
    // stage 4 sprayed.
    EXPECT_EQ(countStarting(m_audio, "playEffect penwu.mp3"), 3);
    EXPECT_EQ(stageOne->getOpacity(), 0);
    seconds(0.45);
    EXPECT_EQ(scene->blemishes().patchStageSprites()[0]->getOpacity(), 0) << "stage 4 fades 0.4 s after it appeared";
    release();
}

/// A node's box in the window.
static engine::Rect worldBox(const engine::Node* node) {
    const engine::Rect box = node->boundingBox();
    // Opposite corners can swap sides when a parent is mirrored, hence the minimum and the
    // absolute size: x values of 200 and 120 give a box from 120 with width 80. Two corners are
    // enough while the parents only move, scale or mirror.
    const Vec2 a = node->getParent()->convertToWorldSpace(Vec2(box.minX(), box.minY()));
    const Vec2 b = node->getParent()->convertToWorldSpace(Vec2(box.maxX(), box.maxY()));
    return engine::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
}

TEST_F(StagedTest, TheTonicsHelpBubbleLeavesTheBottleAndThePatchItTreatsInSightOnEveryShape) {
    // Heights run from 1.33 to 2.22 times the width, so both squat and tall windows are laid out.
    const struct { int width, height; } shapes[] = {{480, 800}, {768, 1024}, {1080, 1920}, {1080, 2400}};
    for (const auto& shape : shapes) {
        // The surface is set before open(), because the scene computes its layout from the window
        // while it is built.
        useSurface(shape.width, shape.height);
        const engine::Size window = director()->getWinSize();
        for (int patient = 1; patient <= 6; ++patient) {
            SCOPED_TRACE(testing::Message() << shape.width << "x" << shape.height << " patient " << patient);
            FaceScene* scene = open(patient);
            TouchableSprite* tonic = tool(FaceScene::kTonic);
            grab(tonic);
            // Gives the bubble time to fade in fully; the opacity assert below would fail on a
            // bubble that is still appearing.
            seconds(0.5);
            const engine::Sprite* bubble = scene->tray().helpBubble();
            ASSERT_EQ(picture(bubble), "help_3.png");
            ASSERT_EQ(bubble->getOpacity(), 255);
            // Taken once, before the bottle moves, and then used for every patch.
            const engine::Rect help = worldBox(bubble);
            EXPECT_TRUE(help.minX() >= 0.0f && help.maxX() <= window.width + 0.01f && help.minY() >= 0.0f &&
                        help.maxY() <= window.height + 0.01f)
                << "the bubble is on screen: " << help.minX() << ".." << help.maxX() << ", " << help.minY() << ".." << help.maxY();
            for (const auto& patch : scene->blemishes().scalpPatchSprites()) {
                // The bottle treats from anywhere in the patch: its highest point is the worst case.
                const engine::Rect target = worldBox(patch);
                // Half a point below the upper edge keeps the anchor inside the patch at its
                // highest usable place.
                moveAnchorTo(tonic, Vec2(target.midX(), target.maxY() - 0.5f));
                // A tool's movement limit can stop it short of the requested point, so this
                // confirms that the bottle got there before the overlap is judged.
                ASSERT_TRUE(target.containsPoint(worldAnchor(tonic)));
                EXPECT_FALSE(help.intersectsRect(target)) << "covers the patch at " << target.midX() << ", "
                                                          << target.midY();
                EXPECT_FALSE(help.intersectsRect(worldBox(tonic))) << "covers the bottle on the patch at "
                                                                   << target.midX() << ", " << target.midY();
            }
            release();
            seconds(0.5);
            // Ends this run so that the next patient or shape starts with a fresh scene.
            director()->end();
        }
    }
}

TEST_F(StagedTest, TweezersGripAHairAndOnlyARealShakeAfterTheGripPullsIt) {
    FaceScene* scene = open(6);
    // The tweezers are tool 11, which rests on page 2, so the tray has to be paged twice before a
    // finger can reach them.
    page(true);
    page(true);
    TouchableSprite* tweezers = tool(FaceScene::kTweezers);
    shake(2.0); // nothing holds the accelerometer yet
    // The pulled hair loses its parent and its place in the list, so without this reference the
    // checks at the end could read a freed sprite.
    engine::RefPtr<engine::Sprite> hair = scene->blemishes().hairSprites()[0];
    const std::size_t hairs = scene->blemishes().hairSprites().size();
    // The hair's anchor is its root, which is where the tweezers have to grip.
    dragOnto(FaceScene::kTweezers, worldAnchor(hair));
    ASSERT_TRUE(scene->busy());
    EXPECT_FALSE(tweezers->isVisible());
    // The pull is played by a separate sprite, while the tray's own tweezers are only hidden until
    // it is over.
    ShakeSprite* pulling = scene->tweezers().shakeTweezers();
    ASSERT_TRUE(pulling);
    EXPECT_EQ(pulling->getTag(), 411);
    ASSERT_EQ(scene->popupLayer()->getChildrenCount(), 1u);
    EXPECT_STREQ(scene->popupLayer()->getChildren()[0]->className(), "TouchShield");
    release();
    // Shaking during the grip does nothing: the accelerometer is still off.
    shake(2.0);
    shake(-2.0);
    EXPECT_EQ(scene->popupLayer()->getChildrenCount(), 1u);
    // The pop-up takes every touch: the next arrow does not page.
    const Vec2 next = worldMiddle(scene->tray().nextArrow());
    tap(next.x, next.y);
    // The two page() calls made these two sounds; a third would mean that the tap got past the
    // shield.
    EXPECT_EQ(countStarting(m_audio, "playEffect main_button.wav"), 2);
    // The two shakes above have already run two frames, so slightly less than the full 0.6 s is
    // left to wait.
    seconds(0.55); // 0.2 s onto the hair, then 0.4 s of grip
    EXPECT_EQ(picture(pulling), "niezi1.png");
    EXPECT_FALSE(hair->isVisible());
    EXPECT_EQ(countPictures(pulling, "mao2.png"), 1) << "the hair hangs from the tweezers";
    EXPECT_TRUE(pulling->getAccelerometerStatu());
    // With the accelerometer now on, a single strong reading is enough to pull the hair and remove
    // the pop-up.
    shake(2.0);
    EXPECT_EQ(scene->popupLayer()->getChildrenCount(), 0u);
    seconds(0.25);
    EXPECT_FALSE(scene->busy());
    // The scene has let go of the shaking sprite, so the local pointer to it is not used from here
    // on.
    EXPECT_EQ(scene->tweezers().shakeTweezers(), nullptr);
    EXPECT_TRUE(tweezers->isVisible());
    EXPECT_TRUE(tweezers->isTouchEnabled());
    EXPECT_EQ(tweezers->getPosition(), scene->tray().trayPositions()[FaceScene::kTweezers]);
    EXPECT_EQ(scene->blemishes().hairSprites().size(), hairs - 1);
    // Unlike a treated blister, which stays on the head at scale 0, a pulled hair is taken out of
    // the tree.
    EXPECT_EQ(hair->getParent(), nullptr);
    EXPECT_TRUE(scene->tray().nextArrow()->isVisible());
    EXPECT_EQ(picture(scene->rig().mouth()), "js_mouth_1.png");
}
