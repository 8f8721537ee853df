// Direct treatments: lamp, laser pen, spray bottle, pimple remover and ointment, band-aid, water hose and towel.

#include "FaceSceneSupport.hpp"

#include "engine/core/scene/Overlay.hpp"
#include "engine/nodes/LayerColor.hpp"

using engine::Vec2;
using gametest::FaceSceneTest;

namespace {

// Where the held tool's anchor must go so that its `point` (in the tool's own space) lands on `world`.
Vec2 anchorFor(const engine::Node* tool, const engine::Node* pointNode, const Vec2& local, const Vec2& world) {
    // The offset from the anchor to the hit point is taken as the tool stands now and subtracted
    // from the goal. With the anchor at (100, 100), the point at (130, 150) and a goal of (200,
    // 300), the anchor must go to (170, 250). This holds only while the tool keeps its scale and
    // rotation during the move.
    const Vec2 anchor = tool->getParent()->convertToWorldSpace(tool->getPosition());
    return world - (pointNode->convertToWorldSpace(local) - anchor);
}

} // namespace

TEST_F(FaceSceneTest, LampLightFadesTheForeheadMarksItCovers) {
    FaceScene* scene = open(1);
    TouchableSprite* lamp = tool(FaceScene::kLamp);
    const auto& mark = scene->blemishes().foreheadMarkSprites()[0];
    grab(lamp);
    seconds(0.25);
    EXPECT_EQ(scene->directTools().lampGlow()->getOpacity(), 255);
    // The hit box's position is expressed in the glow's space, not the lamp's, so the glow is
    // passed as the node that converts it.
    moveAnchorTo(lamp, anchorFor(lamp, scene->directTools().lampGlow(), scene->directTools().lampHitBox()->getPosition(), worldMiddle(mark)));
    // The first small drop from 255 comes with the movement itself; the rest of the fade needs
    // time, which the next wait gives it.
    EXPECT_EQ(mark->getOpacity(), 250);
    seconds(0.55);
    EXPECT_EQ(mark->getOpacity(), 0);
    release();
    seconds(0.25);
    EXPECT_EQ(scene->directTools().lampGlow()->getOpacity(), 0);
}

TEST_F(FaceSceneTest, LaserPenBurnsOneFreckleAMovementWithSmokeAndSound) {
    FaceScene* scene = open(2);
    page(true);
    TouchableSprite* pen = tool(FaceScene::kLaserPen);
    const auto& freckles = scene->blemishes().freckleSprites();
    // A point where the first two freckles overlap.
    const engine::Rect a = freckles[0]->boundingBox(), b = freckles[1]->boundingBox();
    // The shared area runs from the larger of the two minimums to the smaller of the two maximums.
    // Spans of 10 to 30 and 20 to 50 share 20 to 30, so the middle is 25.
    const Vec2 both((std::max(a.minX(), b.minX()) + std::min(a.maxX(), b.maxX())) * 0.5f,
                    (std::max(a.minY(), b.minY()) + std::min(a.maxY(), b.maxY())) * 0.5f);
    // If the two boxes did not overlap, the formula above would still yield a point, but not one
    // inside both. The test stops here then, as the rest relies on both freckles lying under the
    // tip.
    ASSERT_TRUE(a.containsPoint(both) && b.containsPoint(both));
    grab(pen);
    EXPECT_TRUE(scene->directTools().laserDot()->isVisible());
    // Counted after the grab and before the burn, so that the difference below is due to the burn
    // alone. The point is in the head's space, like the freckles' boxes, and the head converts it
    // to the window.
    const std::size_t headChildren = scene->rig().head()->getChildrenCount();
    moveAnchorTo(pen, anchorFor(pen, pen, scene->directTools().laserBeam()->getPosition(), scene->rig().head()->convertToWorldSpace(both)));
    EXPECT_EQ(freckles[0]->getOpacity(), 240);
    EXPECT_EQ(freckles[1]->getOpacity(), 255) << "one freckle per movement";
    EXPECT_EQ(countStarting(m_audio, "playEffect burn.mp3"), 1);
    EXPECT_EQ(scene->rig().head()->getChildrenCount(), headChildren + 1) << "the smoke";
    ASSERT_EQ(director()->getOverlays().size(), 1u) << "a sparkle where the freckle was";
    EXPECT_STREQ(director()->getOverlays()[0]->className(), "Sparkle");
    EXPECT_EQ(countStarting(m_audio, "playEffect sparkle.wav"), 1) << "and its chime";
    // The tip stays over both freckles. The first has already been lit and is passed over, so this
    // movement reaches the second, and a third one finds nothing to burn.
    wiggle(pen);
    EXPECT_EQ(freckles[1]->getOpacity(), 240) << "the next movement burns the next one";
    EXPECT_EQ(countStarting(m_audio, "playEffect burn.mp3"), 2);
    wiggle(pen);
    EXPECT_EQ(countStarting(m_audio, "playEffect burn.mp3"), 2) << "nothing left under the tip";
    seconds(0.55);
    EXPECT_EQ(freckles[0]->getOpacity(), 0);
    release();
    EXPECT_FALSE(scene->directTools().laserDot()->isVisible());
}

TEST_F(FaceSceneTest, FiveSpraysClearTheRedNoseAndASixthDoesNothing) {
    FaceScene* scene = open(3);
    page(true);
    TouchableSprite* bottle = tool(FaceScene::kSprayBottle);
    engine::Sprite* nose = scene->blemishes().redNoseSprite();
    dragOnto(FaceScene::kSprayBottle, worldMiddle(nose));
    // Each spray takes a fifth of 255. Two fifths and one fifth would be 102 and 51, but the
    // expected levels are 101 and 50, so the comparison also pins down how the scene rounds.
    const std::uint8_t levels[] = {204, 153, 101, 50, 0};
    // Every pass begins with a spray just started: the first by the drag onto the nose, later ones
    // by the wiggle that closes the pass before. The fifth pass's closing wiggle is therefore the
    // sixth attempt, and the count after the loop must still be 5.
    for (int spray = 0; spray < 5; ++spray) {
        SCOPED_TRACE(spray);
        EXPECT_EQ(scene->blemishes().noseSprayCount(), spray + 1);
        EXPECT_EQ(picture(bottle), "penhu2.png");
        wiggle(bottle);
        EXPECT_EQ(scene->blemishes().noseSprayCount(), spray + 1) << "no new spray while one runs";
        // The spray has to run out before the level is read. Only then does the bottle show its
        // first picture again and accept another spray.
        seconds(0.52);
        EXPECT_EQ(nose->getOpacity(), levels[spray]);
        EXPECT_EQ(picture(bottle), "penhu1.png");
        wiggle(bottle);
    }
    EXPECT_EQ(scene->blemishes().noseSprayCount(), 5);
    EXPECT_EQ(countStarting(m_audio, "playEffect penwu.mp3"), 5);
    EXPECT_EQ(nose->getOpacity(), 0);
    release();
    EXPECT_EQ(bottle->getChildrenCount(), 0u) << "spray particles go with the release";
    seconds(0.25);
    EXPECT_TRUE(scene->tray().backArrow()->isVisible());
}

TEST_F(FaceSceneTest, PoppedPimplesLeaveScarsThatTheOintmentHealsOnlyOnceFadedIn) {
    FaceScene* scene = open(4);
    page(true);
    const auto& pimple = scene->blemishes().pimpleSprites()[1];
    dragOnto(FaceScene::kPimpleRemover, worldMiddle(pimple));
    EXPECT_EQ(pimple->getOpacity(), 250);
    // The scar exists as soon as the pimple is hit, while the remover is still held. The assertion
    // guards the indexing on the next line.
    ASSERT_EQ(scene->blemishes().scarSprites().size(), 1u);
    engine::Sprite* scar = scene->blemishes().scarSprites()[0];
    // Either picture is accepted, since the test does not fix which of the two a scar gets.
    EXPECT_TRUE(picture(scar) == "dd_1bh.png" || picture(scar) == "dd_2bh.png");
    EXPECT_EQ(scar->getPosition(), pimple->getPosition());
    EXPECT_EQ(scar->getZOrder(), 0);
    release();
    seconds(0.25);
    dragOnto(FaceScene::kOintment, worldMiddle(scar));
    // Only 0.25 s have passed since the scar appeared, so the ointment is over it too early and
    // must leave no dab on the head.
    EXPECT_EQ(countPictures(scene->rig().head(), "yao1.png"), 0) << "the scar is still fading in";
    EXPECT_LE(scar->getOpacity(), 250);
    seconds(0.6);
    EXPECT_FLOAT_EQ(pimple->getScale(), 0.0f);
    // The ointment is still held over the scar, so a small movement is enough to try again, now
    // that the scar has finished fading in.
    wiggle(tool(FaceScene::kOintment));
    EXPECT_EQ(countPictures(scene->rig().head(), "yao1.png"), 1);
    EXPECT_EQ(scar->getOpacity(), 250);
    seconds(3.05);
    EXPECT_EQ(scar->getOpacity(), 0);
    release();
}

TEST_F(FaceSceneTest, BandAidCoversACutAndBlocksEverythingWhileAFreshOneRises) {
    FaceScene* scene = open(5);
    page(true);
    page(true);
    TouchableSprite* bandAid = tool(FaceScene::kBandAid);
    const auto& cut = scene->blemishes().cutSprites()[0];
    dragOnto(FaceScene::kBandAid, worldMiddle(cut));
    EXPECT_TRUE(scene->busy());
    EXPECT_EQ(cut->getOpacity(), 254);
    EXPECT_FALSE(bandAid->isTouchEnabled());
    // The replacement starts one picture height below zero and climbs to its tray position, which
    // is checked once the rise is over.
    EXPECT_FLOAT_EQ(bandAid->getPositionY(), -bandAid->getContentSize().height + 0.0f);
    EXPECT_EQ(countPictures(scene->rig().head(), "chuangketie.png"), 1);
    release();
    // The towel drags but does nothing while the band-aid rises.
    grab(tool(FaceScene::kTowel));
    EXPECT_EQ(picture(scene->tray().helpBubble()), "help_8.png");
    // The towel can be picked up and changes the help bubble as usual; it is its effect on the
    // face that the busy state holds back.
    EXPECT_EQ(tool(FaceScene::kTowel)->getZOrder(), 1);
    release();
    seconds(0.52);
    EXPECT_FALSE(scene->busy());
    EXPECT_TRUE(bandAid->isTouchEnabled());
    EXPECT_EQ(bandAid->getPosition(), scene->tray().trayPositions()[FaceScene::kBandAid]);
    EXPECT_TRUE(scene->tray().backArrow()->isVisible() && scene->tray().nextArrow()->isVisible());
}

TEST_F(FaceSceneTest, TweezersFlyingHomeDuringTheBandAidsRiseLeaveItsBlockInPlace) {
    FaceScene* scene = open(5);
    page(true);
    page(true);
    dragOnto(FaceScene::kBandAid, worldMiddle(scene->blemishes().cutSprites()[0]));
    release();
    // Without the block in place the remaining checks would mean nothing, so the test stops here
    // if it is missing.
    ASSERT_TRUE(scene->busy());
    // An ordinary drag of the tweezers ends while the fresh band-aid still rises.
    grab(tool(FaceScene::kTweezers));
    release();
    // 0.3 s is enough for the tweezers to get home but not for the band-aid to finish rising. The
    // later 0.22 s bring the total to 0.52 s, the time the rise is given in the test above.
    seconds(0.3);
    EXPECT_TRUE(scene->busy()) << "only the band-aid's arrival ends its block";
    EXPECT_TRUE(tool(FaceScene::kTweezers)->isTouchEnabled());
    seconds(0.22);
    EXPECT_FALSE(scene->busy());
}

TEST_F(FaceSceneTest, HoseWashesDirtWetsTheSideUnderItAndTheTowelDriesIt) {
    FaceScene* scene = open(1);
    page(true);
    page(true);
    TouchableSprite* hose = tool(FaceScene::kHose);
    const auto& left = scene->blemishes().dirtSprites()[1];  // zdx_2, left cheek
    const auto& right = scene->blemishes().dirtSprites()[0]; // zdx_1, right cheek
    grab(hose);
    ASSERT_TRUE(scene->directTools().isWaterOn());
    EXPECT_EQ(countStarting(m_audio, "playEffect shui.mp3"), 1);
    // The water sound is started again after three seconds of running water, so just past that
    // point a second start is expected.
    seconds(3.02);
    EXPECT_EQ(countStarting(m_audio, "playEffect shui.mp3"), 2);
    auto washOver = [&](const engine::Sprite* spot) {
        // The wash area is taken to be the last child added to the hose. A failed assertion in
        // here leaves only the lambda, not the whole test.
        engine::LayerColor* box = dynamic_cast<engine::LayerColor*>(hose->getChildren().back());
        ASSERT_TRUE(box);
        const engine::Size s = box->getContentSize();
        moveAnchorTo(hose, anchorFor(hose, hose, box->getPosition() + Vec2(0.5f * s.width, 0.5f * s.height),
                                     worldMiddle(spot)));
    };
    washOver(left);
    EXPECT_EQ(left->getOpacity(), 254);
    // Index 0 is the left side and index 1 the right. The flag flips as soon as the dirt is
    // touched, while the drops take about a second to reach full opacity.
    EXPECT_EQ(scene->blemishes().waterDropWet(), (std::array<bool, 2>{true, false}));
    seconds(1.05);
    EXPECT_EQ(left->getOpacity(), 0);
    EXPECT_EQ(scene->blemishes().waterDropSprites()[0]->getOpacity(), 255);
    washOver(right);
    EXPECT_EQ(right->getOpacity(), 254);
    EXPECT_TRUE(scene->blemishes().waterDropWet()[1]);
    // The id is read before the release, because it is needed to check that exactly the most
    // recently started sound was stopped.
    const unsigned lastSound = scene->directTools().waterSoundId();
    release();
    EXPECT_TRUE(has(m_audio, "stopEffect " + std::to_string(lastSound)));
    EXPECT_FALSE(scene->directTools().isWaterOn());
    // Longer than the three-second repeat, so a sound timer that survived the release would have
    // added a third start by now.
    seconds(3.2);
    EXPECT_EQ(countStarting(m_audio, "playEffect shui.mp3"), 2) << "no more water sounds after the release";

    dragOnto(FaceScene::kTowel, worldMiddle(scene->blemishes().waterDropSprites()[0]));
    // The towel clears the flag at once and lets the drops fade afterwards, the reverse of how
    // washing set them.
    EXPECT_FALSE(scene->blemishes().waterDropWet()[0]);
    seconds(0.55);
    EXPECT_EQ(scene->blemishes().waterDropSprites()[0]->getOpacity(), 0);
    release();
    seconds(0.25);
    // Washing the left side again wets it again.
    grab(hose);
    // The spot washed earlier has already faded to 0, so another piece of dirt on the same side is
    // used to wet it again.
    washOver(scene->blemishes().dirtSprites()[5]); // zdx_6, left of the middle
    EXPECT_TRUE(scene->blemishes().waterDropWet()[0]);
    release();
}
