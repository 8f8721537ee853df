// Tool handling: pick-up, movement and release order, reactions, movement limits, paging and the hand-over.

#include "FaceSceneSupport.hpp"

#include "game/scenes/ear/EarScene.hpp"

using engine::Vec2;
using gametest::FaceSceneTest;

// Follows one tool through a whole hold. Picking it up raises it from Z-order 1 to 100, opens its
// help picture, hides the next arrow and changes the face. Releasing it undoes all of that, but
// the return flight takes time, so the checks after the release are split between those true at
// once and those true only on arrival.
TEST_F(FaceSceneTest, PickUpShowsHelpAndReactionAndReleaseFliesTheToolHome) {
    FaceScene* scene = open(1);
    TouchableSprite* swab = tool(FaceScene::kSwab);
    grab(swab);
    EXPECT_EQ(picture(scene->tray().helpBubble()), "help_2.png");
    EXPECT_EQ(swab->getZOrder(), 100);
    EXPECT_FALSE(scene->tray().nextArrow()->isVisible());
    EXPECT_EQ(picture(scene->rig().leftBrow()), "boy1_brow_left_2.png") << "the swab makes him smile";
    seconds(0.4);
    EXPECT_EQ(scene->tray().helpBubble()->getOpacity(), 255);
    EXPECT_FLOAT_EQ(scene->tray().helpBubble()->getScale(), 1.0f);
    moveAnchorTo(swab, Vec2(300, 60));
    EXPECT_EQ(worldAnchor(swab), Vec2(300, 60));
    release();
    EXPECT_EQ(swab->getZOrder(), 1);
    EXPECT_FALSE(swab->isTouchEnabled()) << "cannot be caught on its way home";
    EXPECT_EQ(picture(scene->rig().mouth()), "boy1_mouth_1.png");
    // The flight is sampled twice: after 0.1 s the swab is still under way though the bubble has
    // already faded, and by 0.22 s it is home, can be touched again and the arrow is back.
    seconds(0.1);
    EXPECT_NE(swab->getPosition(), scene->tray().trayPositions()[FaceScene::kSwab]);
    EXPECT_EQ(scene->tray().helpBubble()->getOpacity(), 0);
    seconds(0.12);
    EXPECT_EQ(swab->getPosition(), scene->tray().trayPositions()[FaceScene::kSwab]);
    EXPECT_TRUE(swab->isTouchEnabled());
    EXPECT_TRUE(scene->tray().nextArrow()->isVisible());
    EXPECT_FALSE(scene->tray().backArrow()->isVisible()) << "page 0 tool";
}

TEST_F(FaceSceneTest, EveryToolMakesThePatientSmileOrWince) {
    FaceScene* scene = open(4);
    // Indexed by tool number: true expects the smiling mouth, false the wincing one.
    const bool smiles[12] = {true, false, true, true, false, false, true, false, true, false, true, false};
    auto check = [&](int i) {
        SCOPED_TRACE(i);
        grab(tool(i));
        frames(1);
        EXPECT_EQ(picture(scene->rig().mouth()), smiles[i] ? "boy2_mouth_5.png" : "boy2_mouth_4.png");
        release();
        // The wait is longer than the flight home, so the face is neutral again and no tool is in
        // the air when the next one is grabbed.
        seconds(0.3);
        EXPECT_EQ(picture(scene->rig().mouth()), "boy2_mouth_1.png");
        // Tools 0 to 3 belong to page 0, which has nothing to go back to, so the back arrow
        // returns only after tools from 4 upwards.
        EXPECT_EQ(scene->tray().backArrow()->isVisible(), i > 3);
    };
    for (int i = 0; i <= 3; ++i)
        check(i);
    page(true);
    for (int i = 4; i <= 7; ++i)
        check(i);
    page(true);
    for (int i = 8; i <= 11; ++i)
        check(i);
}

TEST_F(FaceSceneTest, LampLaserPenAndHoseStayWithinTheirLimits) {
    FaceScene* scene = open(1);
    TouchableSprite* lamp = tool(FaceScene::kLamp);
    grab(lamp);
    // The target lies far beyond the 320-point window, so the position read back is the limit
    // itself and not the finger's place.
    moveAnchorTo(lamp, Vec2(600, 300));
    EXPECT_FLOAT_EQ(lamp->getPositionX(), lamp->getContentSize().width) << "its whole width on screen";
    moveAnchorTo(lamp, Vec2(-200, 250));
    EXPECT_FLOAT_EQ(lamp->getPositionX(), 32.0f);
    EXPECT_FLOAT_EQ(worldAnchor(lamp).y, 250.0f) << "y is free";
    release();
    seconds(0.3);

    page(true);
    TouchableSprite* pen = tool(FaceScene::kLaserPen);
    grab(pen);
    // Only y is driven past its limits here. Asking for 10 gives 72, and asking for 900 gives the
    // pen's own height.
    moveAnchorTo(pen, Vec2(160, 10));
    EXPECT_FLOAT_EQ(pen->getPositionY(), 72.0f);
    moveAnchorTo(pen, Vec2(160, 900));
    EXPECT_FLOAT_EQ(pen->getPositionY(), pen->getContentSize().height);
    release();
    seconds(0.3);

    page(true);
    TouchableSprite* hose = tool(FaceScene::kHose);
    const float h = hose->getContentSize().height;
    grab(hose);
    moveAnchorTo(hose, Vec2(-300, 900));
    // The limits are in the coordinates of the hose's parent, not of the window: 2.2 * 320 = 704
    // and 2.97 * 320 = 950.4 both lie beyond the first 320-point page. The two moves overshoot in
    // opposite directions on both axes, so together they reach all four limits.
    EXPECT_EQ(hose->getPosition(), Vec2(2.2f * 320, 0.9f * h));
    moveAnchorTo(hose, Vec2(900, -900));
    EXPECT_EQ(hose->getPosition(), Vec2(2.97f * 320, 0.2f * h));
    release();
    seconds(0.3);
    // Only the gun's grip picks the hose up: a touch on its right half does nothing.
    const Vec2 right = hose->convertToWorldSpace(Vec2(0.75f * hose->getContentSize().width, 0.5f * h));
    touch(0, right.x, right.y);
    // A held tool has Z-order 100, so a value still at 1 shows that the touch did not pick the
    // hose up.
    EXPECT_EQ(hose->getZOrder(), 1);
    EXPECT_FALSE(scene->directTools().isWaterOn());
    touch(2, right.x, right.y);
}

TEST_F(FaceSceneTest, PagingSlidesTheTrayAndTheLampOutAndBack) {
    FaceScene* scene = open(2);
    TouchableSprite* lamp = tool(FaceScene::kLamp);
    const float lampWidth = lamp->getContentSize().width;
    const Vec2 next = worldMiddle(scene->tray().nextArrow());
    tap(next.x, next.y);
    // These two hold in the very frame of the tap: the arrow goes at once, and the next page's
    // tools are already shown so that they can be seen sliding in.
    EXPECT_FALSE(scene->tray().nextArrow()->isVisible());
    EXPECT_TRUE(tool(FaceScene::kSprayBottle)->isVisible());
    seconds(0.35);
    EXPECT_EQ(scene->tray().pageIndex(), 1);
    EXPECT_FLOAT_EQ(scene->tray().toolTray()->getPositionX(), -320.0f);
    // The lamp has its own x position for each state, apart from the tray's: -0.1 of its width
    // when out and 0.42 when in. Only the turns between pages 0 and 1 move it.
    EXPECT_FLOAT_EQ(lamp->getPositionX(), -0.1f * lampWidth);
    EXPECT_TRUE(lamp->isVisible()) << "page 1 keeps the lamp's visibility";
    EXPECT_FALSE(tool(FaceScene::kSyringe)->isVisible());
    EXPECT_FALSE(tool(FaceScene::kBandAid)->isVisible());
    EXPECT_TRUE(scene->tray().backArrow()->isVisible() && scene->tray().nextArrow()->isVisible());

    page(true);
    EXPECT_EQ(scene->tray().pageIndex(), 2);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(tool(i)->isVisible(), i >= 8) << i;
    page(false);
    EXPECT_EQ(scene->tray().pageIndex(), 1);
    EXPECT_FLOAT_EQ(lamp->getPositionX(), -0.1f * lampWidth) << "2 -> 1 leaves the lamp out";
    page(false);
    EXPECT_EQ(scene->tray().pageIndex(), 0);
    EXPECT_FLOAT_EQ(lamp->getPositionX(), 0.42f * lampWidth);
    EXPECT_FALSE(scene->tray().backArrow()->isVisible());
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(tool(i)->isVisible(), i <= 3) << i;
    // One tap and three page turns make four sounds.
    EXPECT_EQ(countStarting(m_audio, "playEffect main_button.wav"), 4);
}

TEST_F(FaceSceneTest, NextOnTheLastPageStoresTheFigureAndCrossFadesToTheEarScene) {
    FaceScene* scene = open(6);
    page(true);
    page(true);
    // The strong reference keeps the figure alive while the face scene is destroyed, so the same
    // node can be recognised in the ear scene.
    engine::RefPtr<engine::Node> figure = scene->figureLayer();
    // The timer must be running first, or finding it stopped after the tap would prove nothing.
    ASSERT_TRUE(scene->isScheduled(face::FaceRig::kBlinkTimer));
    const Vec2 next = worldMiddle(scene->tray().nextArrow());
    tap(next.x, next.y);
    EXPECT_EQ(GameSharedService::getGameInstance()->m_patientNode.get(), figure.get());
    // Blinking ends with the tap, not with the fade, so the timer is already off while the
    // transition scene runs.
    EXPECT_FALSE(scene->isScheduled(face::FaceRig::kBlinkTimer));
    EXPECT_STREQ(director()->getRunningScene()->className(), "TransitionCrossFade");
    seconds(0.35);
    auto* ear = dynamic_cast<EarScene*>(running("EarScene"));
    ASSERT_TRUE(ear);
    EXPECT_EQ(figure->getParent(), ear->getStageLayer());
    EXPECT_EQ(figure->getPosition(), Vec2(0, 0));
    EXPECT_EQ(running("FaceScene"), nullptr);
    EXPECT_EQ(countPictures(figure->getChildren()[0], "queban.png"), 7) << "the head travels with its blemishes";
}
