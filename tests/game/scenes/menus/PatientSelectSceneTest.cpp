// The patient selection: grid, picks and their reset, the home button's slide, the promotion call, back key.

#include "MenuSceneSupport.hpp"

#include "engine/ui/Menu.hpp"
#include "engine/ui/MenuItemSprite.hpp"
#include "game/scenes/face/FaceScene.hpp"
#include "game/scenes/menus/PatientSelectScene.hpp"
#include "game/scenes/menus/TitleScene.hpp"
#include "game/toolkit/BackgroundLayer.hpp"
#include "engine/nodes/Sprite.hpp"

using engine::Vec2;
using gametest::worldBox;

namespace {

// Top-left corners of the cards in the design box, by patient id.
const Vec2 kCardCorners[7] = {{}, {9, 426.5f}, {161, 426.5f}, {9, 288.5f}, {161, 288.5f}, {9, 150.5f}, {161, 150.5f}};

// Fixture that enters the selection scene through the real director and drives it with taps and
// time. enterSelection stores the director's clock, and runToSceneTime counts from that moment, so
// it has to come after enterSelection. Cards are tapped at design points that the layer itself
// turns into window points, which keeps the taps right on other surfaces.
class SelectSceneTest : public gametest::GameTest {
  protected:
    // The null check is an EXPECT because gtest's ASSERT macros cannot be used in a function that
    // returns a value. Callers must therefore check the returned layer before using it.
    PatientSelectScene* enterSelection() {
        engine::Scene* scene = PatientSelectScene::scene();
        EXPECT_TRUE(scene) << "the selection scene could not be built";
        runScene(scene);
        m_entered = director()->getTotalTime();
        return static_cast<PatientSelectScene*>(running("PatientSelectScene"));
    }
    // The time is absolute within the scene, not a step: going to 1.15 and then to 1.25 advances
    // the second time by only 0.1 s.
    void runToSceneTime(double seconds) const { runUntil(m_entered + seconds); }
    // A design point of the selection layer as a window point.
    static Vec2 windowPoint(PatientSelectScene* layer, Vec2 design) { return layer->convertToWorldSpace(design); }
    // Tap the middle of card n as it is drawn (a card is about 150 x 138 points).
    static void tapCard(PatientSelectScene* layer, int n) {
        // The corner is the top-left one and y grows upwards, so the middle lies to the right and
        // down. Card 4 gives (161 + 75, 288.5 - 69) = (236, 219.5) in the design box.
        const Vec2 p = windowPoint(layer, kCardCorners[n] + Vec2(75, -69));
        tap(p.x, p.y);
    }
    long chartBoostCalls() const { return count(m_calls, "loadChartBoost"); }

    double m_entered = 0.0;
};

} // namespace

TEST_F(SelectSceneTest, SixCardsInThreeRowsWithTheirTopLeftCorners) {
    PatientSelectScene* layer = enterSelection();
    ASSERT_TRUE(layer);
    const auto& scene = director()->getRunningScene()->getChildren();
    ASSERT_EQ(scene.size(), 3u);
    EXPECT_STREQ(scene[0]->className(), "BackgroundLayer");
    // A higher count would mean that a reference from building the scene was left over, and the
    // layer would outlive its scene.
    EXPECT_EQ(scene[2]->referenceCount(), 1u) << "the scene alone owns the top layer";
    engine::Menu* grid = layer->getCardMenu();
    ASSERT_EQ(grid->getChildrenCount(), 6u) << "a card picture is missing";
    for (int n = 1; n <= 6; ++n) {
        engine::Node* card = grid->getChildByTag(n);
        ASSERT_TRUE(card) << "card " << n;
        // With this anchor a card's position is its top-left corner, so it can be compared with
        // kCardCorners directly.
        EXPECT_EQ(card->getAnchorPoint(), Vec2(0, 1));
        EXPECT_EQ(card->getPosition(), kCardCorners[n]) << "card " << n;
        // The corners are 161 - 9 = 152 points apart across and 426.5 - 288.5 = 138 down, so cards
        // of about 150 x 138 fill the grid with hardly a gap.
        const engine::Rect box = card->boundingBox();
        EXPECT_NEAR(box.size.width, 150.0f, 2.0f) << "card " << n << " art is not 150 points wide";
        EXPECT_NEAR(box.size.height, 138.0f, 2.0f) << "card " << n << " art is not 138 points high";
    }
}

TEST_F(SelectSceneTest, TappingEachCardPicksItsPatientAndCrossFadesToTheFace) {
    for (int n = 1; n <= 6; ++n) {
        PatientSelectScene* layer = enterSelection();
        ASSERT_TRUE(layer);
        GameSharedService* state = GameSharedService::getGameInstance();
        // Put something in both slots first; if they were empty from the start, the null checks
        // after the tap would prove nothing.
        state->m_patientNode = engine::Node::create();
        state->m_insideViewNode = engine::Node::create();
        // Dropping the sounds of the entry makes m_audio[0] the first sound after the tap.
        m_audio.clear();
        tapCard(layer, n);
        EXPECT_EQ(state->m_patientId, n);
        EXPECT_FALSE(state->m_patientNode) << "a pick drops the carried figure";
        EXPECT_FALSE(state->m_insideViewNode) << "a pick drops the inside view";
        ASSERT_FALSE(m_audio.empty());
        // rfind with start position 0 can match only at the beginning, so this is a prefix test
        // and whatever follows the file name in the log line is ignored.
        EXPECT_EQ(m_audio[0].rfind("playEffect sub_button.wav", 0), 0u);
        EXPECT_STREQ(director()->getRunningScene()->className(), "TransitionCrossFade");
        // At 60 frames a second the 0.3 s fade takes 18 frames; two more let the transition hand
        // over to the face scene.
        frames(int(0.3 * 60) + 2);
        EXPECT_TRUE(running("FaceScene")) << "card " << n;
        EXPECT_FALSE(running("PatientSelectScene"));
    }
}

TEST_F(SelectSceneTest, MiddleRightCardIsPatientFourOnATabletToo) {
    useSurface(768, 1024);
    PatientSelectScene* layer = enterSelection();
    ASSERT_TRUE(layer);
    // The numbers fit a 320 x 480 design box in a window 320 points wide: 320 * 1024 / 768 =
    // 426.67 points of height, 426.67 / 480 = 0.8889, and (320 - 284.44) / 2 = 17.78 points left
    // at each side.
    EXPECT_NEAR(layer->getPositionX(), 17.778f, 1e-3);
    EXPECT_NEAR(layer->getScale(), 0.8889f, 1e-4);
    tapCard(layer, 4);
    EXPECT_EQ(GameSharedService::getGameInstance()->m_patientId, 4);
}

TEST_F(SelectSceneTest, HomeButtonSlidesInFromOffScreenAndLeadsHomeAtOnce) {
    PatientSelectScene* layer = enterSelection();
    ASSERT_TRUE(layer && layer->getHomeItem()) << "menu_1.png missing";
    engine::MenuItemSprite* home = layer->getHomeItem();
    const float w = home->getContentSize().width;
    runToSceneTime(0.85);
    // The x position is the button's middle: at -w its right edge is at -0.5 w, outside the
    // window, and at 0.5 w its left edge is exactly at 0.
    EXPECT_FLOAT_EQ(home->getPositionX(), -w);
    EXPECT_LE(worldBox(home).maxX(), 0.0f) << "off-screen before 0.9 s";
    runToSceneTime(1.25);
    EXPECT_FLOAT_EQ(home->getPositionX(), 0.5f * w);
    const engine::Rect box = worldBox(home);
    EXPECT_NEAR(box.minX(), 0.0f, 1e-3);
    EXPECT_NEAR(box.maxY(), director()->getWinSize().height, 1e-3) << "touches the top-left corner";

    m_audio.clear();
    // The box was measured after the slide; one taken earlier would send the tap off-screen.
    tap(box.midX(), box.midY());
    EXPECT_TRUE(running("TitleScene")) << "the title at once, without a transition";
    ASSERT_FALSE(m_audio.empty());
    EXPECT_EQ(m_audio[0].rfind("playEffect sub_button.wav", 0), 0u);
}

TEST_F(SelectSceneTest, PromotionServiceIsPreparedOnce1Point2SecondsAfterEntering) {
    enterSelection();
    // 1.15 and 1.25 enclose the 1.2 s delay without depending on the exact frame of the call. The
    // run to 4.0 shows that it does not repeat.
    runToSceneTime(1.15);
    EXPECT_EQ(chartBoostCalls(), 0);
    runToSceneTime(1.25);
    EXPECT_EQ(chartBoostCalls(), 1);
    runToSceneTime(4.0);
    EXPECT_EQ(chartBoostCalls(), 1);
}

TEST_F(SelectSceneTest, LeavingBeforeTheDelayDropsThePromotionCall) {
    // Home (immediate replace) and a pick (the selection still draws under the cross-fade).
    for (int leaveBy : {0, 4}) {
        PatientSelectScene* layer = enterSelection();
        ASSERT_TRUE(layer);
        // The list may still hold calls from the previous pass or from the entry, and the count
        // below must cover this visit alone.
        m_calls.clear();
        runToSceneTime(1.0);
        // Patient ids start at 1, so 0 is free to stand for the home button.
        if (leaveBy == 0)
            layer->clickHome();
        else
            tapCard(layer, leaveBy);
        // The time still counts from entering the selection, although that scene has been left.
        // After a pick at 1.0 s the fade lasts until about 1.3 s, so the 1.2 s moment falls inside
        // it, while the selection is still drawn.
        runToSceneTime(3.0);
        EXPECT_EQ(chartBoostCalls(), 0) << "left by " << (leaveBy ? "a pick" : "home");
    }
}

TEST_F(SelectSceneTest, BackKeyOnEveryMenuSceneOnlyAsksForTheExitConfirmation) {
    // The list holds the builders, not built scenes, so each scene is created only when its turn
    // comes.
    const std::vector<std::function<engine::Scene*()>> scenes = {TitleScene::scene, PatientSelectScene::scene,
                                                                 FaceScene::scene};
    for (const auto& build : scenes) {
        engine::Scene* scene = build();
        ASSERT_TRUE(scene);
        runScene(scene);
        m_calls.clear();
        m_log.clear();
        // Both keys are sent but one platform call is expected, so the menu key must not ask for
        // anything itself. Comparing the running scene by pointer shows that neither key replaced
        // it.
        director()->handleKeyBack();
        director()->handleKeyMenu();
        frames(2);
        EXPECT_EQ(director()->getRunningScene(), scene);
        EXPECT_EQ(m_calls, (std::vector<std::string>{"showExitConfirmDlg"})) << scene->getChildren()[0]->className();
        EXPECT_TRUE(has(m_log, "~~~~~~~~~~~~~~~2"));
    }
}

// The room shows whole across on every shape: its top (garland, window,
// cross) on the window's top and, in boxes taller than its 2:3, its floor on
// the window's bottom with wall between.
TEST_F(SelectSceneTest, RoomIsWholeAcrossWithItsTopOnTopAndItsFloorOnTheBottom) {
    // floorApart is true for windows narrower than 2:3 (0.667): 1080 / 2400 = 0.45, 480 / 800 =
    // 0.6 and 1080 / 1920 = 0.5625. The tablet's 768 / 1024 = 0.75 is wider, so no separate floor
    // is expected.
    struct Case { int w, h; bool floorApart; };
    for (const Case c : {Case{1080, 2400, true}, Case{480, 800, true}, Case{1080, 1920, true},
                         Case{768, 1024, false}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        useSurface(c.w, c.h);
        ASSERT_TRUE(enterSelection());
        const engine::Size win = director()->getWinSize();
        auto* room = dynamic_cast<BackgroundLayer*>(director()->getRunningScene()->getChildren()[0]);
        ASSERT_TRUE(room);
        const engine::Rect wall = worldBox(room->getBackgroundSprite());
        EXPECT_NEAR(wall.minX(), 0.0f, 0.01f);
        EXPECT_NEAR(wall.maxX(), win.width, 0.01f) << "the room is cut by the sides";
        EXPECT_NEAR(wall.maxY(), win.height, 0.01f) << "the room's top is not on the window's top";
        engine::Sprite* floor = room->getFloorSprite();
        EXPECT_EQ(floor != nullptr, c.floorApart);
        if (!floor)
            continue;
        const engine::Rect onFloor = worldBox(floor);
        EXPECT_NEAR(onFloor.minY(), 0.0f, 0.01f) << "the floor is not on the window's bottom";
        EXPECT_NEAR(onFloor.size.width, win.width, 0.01f);
        EXPECT_LE(onFloor.maxY(), wall.minY() + 0.01f) << "the floor covers the hanging wall";
        // Texture rectangles count y downwards from the picture's top, so a maxY of 480 is the
        // bottom edge of the 480 high picture.
        EXPECT_EQ(floor->getTextureRect().maxY(), 480.0f) << "the floor is not the picture's bottom";
        // The wall's part of the picture must end on the row where the floor's part begins, or a
        // strip of the room would be lost or shown twice.
        EXPECT_EQ(room->getBackgroundSprite()->getTextureRect().maxY(), floor->getTextureRect().minY());
        frames(1);
        EXPECT_GT(room->continuationCount(), 0u) << "no wall between the wall and the floor";
    }
}
