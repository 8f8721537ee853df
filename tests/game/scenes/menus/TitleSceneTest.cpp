// The title scene: layout, music switch, play and promotion buttons, the badge's wave.

#include "MenuSceneSupport.hpp"

#include "engine/ui/ControlButton.hpp"
#include "engine/ui/MenuItemSprite.hpp"
#include "game/scenes/menus/PromotionBadge.hpp"
#include "game/scenes/menus/TitleScene.hpp"
#include "game/toolkit/ScreenLayout.hpp"

#include <cmath>

using gametest::pictureOf;
using gametest::worldBox;

namespace {

// Fixture for the title scene: it enters the scene, remembers the director's time of entry and
// measures the later moments from there. The tests then check world boxes, scales and picture
// names, or tap nodes and compare the recorded sounds and platform calls. Since the promotion
// button and its badge are animated, a test must first run to the right scene time before it
// measures or taps them. enterTitle can return null, so each test asserts the layer before using
// it.
class TitleSceneTest : public gametest::GameTest {
  protected:
    TitleScene* enterTitle() {
        engine::Scene* scene = TitleScene::scene();
        EXPECT_TRUE(scene) << "the title scene could not be built";
        runScene(scene);
        m_entered = director()->getTotalTime();
        return static_cast<TitleScene*>(running("TitleScene"));
    }
    /// Runs until `seconds` after the title was entered.
    void runToSceneTime(double seconds) const { runUntil(m_entered + seconds); }

    double m_entered = 0.0;
    // The box is read at the moment of the tap, so a moving or scaling node is hit where it stands
    // now. A node at scale 0 has an empty box and cannot be tapped sensibly.
    static void tapCentreOf(const engine::Node* node) {
        const engine::Rect box = worldBox(node);
        tap(box.midX(), box.midY());
    }
};

} // namespace

TEST_F(TitleSceneTest, SceneHoldsBackgroundTitleLayerAndCornerLayerWithTheirPictures) {
    TitleScene* title = enterTitle();
    ASSERT_TRUE(title);
    // The order of the children matters here and in the layout test: index 1 is the title layer
    // and index 2 the middle-top layer that carries the title picture.
    const auto& layers = director()->getRunningScene()->getChildren();
    ASSERT_EQ(layers.size(), 5u) << "background, title layer, and the middle-top, right-top and left-top layers";
    EXPECT_STREQ(layers[0]->className(), "BackgroundLayer");
    EXPECT_EQ(layers[1], title);
    for (std::size_t i = 2; i < 5; ++i) {
        EXPECT_STREQ(layers[i]->className(), "Layer");
        EXPECT_EQ(layers[i]->referenceCount(), 1u) << "the scene alone owns the corner layer " << i;
    }

    // Every picture the title names is there.
    ASSERT_TRUE(title->getMusicItem()) << "sound_1.png missing";
    ASSERT_TRUE(title->getPromotionButton()) << "ui_start.png missing";
    // Searching below the button rather than the whole scene also proves that the badge hangs on
    // the button and so scales along with it.
    const engine::Node* badge = gametest::GameTest::findByClass(title->getPromotionButton(), "PromotionBadge");
    ASSERT_TRUE(badge) << "a Velto letter picture is missing";
    EXPECT_EQ(badge->getChildrenCount(), 9u);
    const engine::Node* zi = nullptr;
    for (engine::Node* child : layers[2]->getChildren())
        if (pictureOf(child) == "zi.png")
            zi = child;
    ASSERT_TRUE(zi) << "zi.png missing";
    // The anchor is the middle of the picture's top edge and (160, 480) the middle of the top edge
    // of a 320 x 480 box, so the picture hangs from the top whatever its height.
    EXPECT_EQ(zi->getAnchorPoint(), engine::Vec2(0.5f, 1.0f));
    EXPECT_EQ(zi->getPosition(), engine::Vec2(160, 480));
}

TEST_F(TitleSceneTest, CornerButtonsTouchTheirCornersOfThePhoneWindow) {
    TitleScene* title = enterTitle();
    ASSERT_TRUE(title && title->getMusicItem() && title->getPromotionButton());
    const engine::Size win = director()->getWinSize();
    const engine::Rect music = worldBox(title->getMusicItem());
    EXPECT_NEAR(music.maxX(), win.width, 1e-3);
    EXPECT_NEAR(music.maxY(), win.height, 1e-3);
    // At full size (1.2 s) the promotion button touches the top-left corner, clear of the room's bottles.
    runToSceneTime(1.2);
    // Check the scale before the corner, because the box depends on it: this is the peak of the
    // pop, and by 1.4 s the button has shrunk to 0.8.
    EXPECT_NEAR(title->getPromotionButton()->getScale(), 1.0f, 1e-4);
    const engine::Rect promotion = worldBox(title->getPromotionButton());
    EXPECT_NEAR(promotion.minX(), 0.0f, 0.01);
    EXPECT_NEAR(promotion.maxY(), win.height, 0.01);
}

TEST_F(TitleSceneTest, OnEveryShapeTheTitleHangsFromTheTopAndPlayStandsAboveTheFloorLine) {
    // The shapes lie on both sides of the design's 2:3: the tablet is wider at 0.75, the others
    // are narrower, down to 0.45.
    for (const auto& [w, h] : {std::pair{480, 800}, {768, 1024}, {1080, 2400}, {1080, 1920}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        useSurface(w, h);
        TitleScene* title = enterTitle();
        ASSERT_TRUE(title);
        const engine::Size win = director()->getWinSize();
        const auto& layers = director()->getRunningScene()->getChildren();
        ASSERT_EQ(layers.size(), 5u);
        ASSERT_FALSE(layers[2]->getChildren().empty());
        EXPECT_NEAR(worldBox(layers[2]->getChildren().front()).maxY(), win.height, 0.01) << "the title's top";
        const engine::Node* play = gametest::GameTest::findByClass(title, "MenuItemImage");
        ASSERT_TRUE(play);
        // The room's floor line is 122 points above the bottom of the 320 x 480 picture.
        const float floorLine = ScreenLayout::windowPointOfBackground(engine::Vec2(160, 122)).y;
        // The floor line goes through the background's own mapping, so it follows the room on each
        // shape; the 2 points keep the button visibly clear of it.
        EXPECT_GT(worldBox(play).minY(), floorLine + 2.0f) << "the play button stands in the room";
        EXPECT_LT(worldBox(play).maxY(), worldBox(layers[2]->getChildren().front()).minY()) << "under the title";
    }
}

TEST_F(TitleSceneTest, PromotionButtonPopsAfterASecondAndSettlesAtEightTenths) {
    TitleScene* title = enterTitle();
    ASSERT_TRUE(title && title->getPromotionButton());
    engine::ControlButton* button = title->getPromotionButton();
    EXPECT_FALSE(button->getZoomOnTouchDown());
    // The scale stays 0 for the first second, grows to 1.0 by 1.2 s and falls back to 0.8 by 1.4
    // s. The samples at 1.1 and 1.3 are the halfway points: 0.5 between 0 and 1.0, and 0.9 between
    // 1.0 and 0.8.
    struct Sample {
        double time, scale, tolerance;
    } samples[] = {{0.5, 0.0, 0.0}, {0.99, 0.0, 0.0}, {1.1, 0.5, 0.01}, {1.2, 1.0, 0.01},
                   {1.3, 0.9, 0.01}, {1.4, 0.8, 0.01}, {3.0, 0.8, 0.0}};
    for (const Sample& s : samples) {
        runToSceneTime(s.time);
        // The extra 1e-5 allows for float rounding where the table's tolerance is 0.
        EXPECT_NEAR(button->getScale(), s.scale, s.tolerance + 1e-5) << "at " << s.time << " s";
    }
    EXPECT_EQ(button->numberOfRunningActions(), 0u) << "it runs once, then stays";
}

TEST_F(TitleSceneTest, BadgeLettersSitOnTheArcAndPulseInAWaveEveryTwoAndAHalfSeconds) {
    TitleScene* title = enterTitle();
    ASSERT_TRUE(title && title->getPromotionButton());
    auto* badge = static_cast<PromotionBadge*>(gametest::GameTest::findByClass(title->getPromotionButton(), "PromotionBadge"));
    ASSERT_TRUE(badge);
    const float width = title->getPromotionButton()->getContentSize().width;
    EXPECT_NEAR(badge->getRadius(), 0.4f * width, 1e-3);
    // The wave is timed to begin when the button's pop has ended, at 1.4 s; changing one of the
    // two times calls for a look at the other.
    EXPECT_FLOAT_EQ(badge->getAnimStartDelay(), 1.4f);
    const auto& letters = badge->letters();
    ASSERT_EQ(letters.size(), 9u);
    // Lower than any rotation a letter can have, so the first comparison passes.
    float previousRotation = -1000.0f;
    for (const engine::Sprite* letter : letters) {
        const engine::Vec2 p = letter->getPosition();
        // The positions are relative to the centre of the circle, so a letter's distance from (0,
        // 0) is the radius.
        EXPECT_NEAR(std::hypot(p.x, p.y), badge->getRadius(), 1e-3);
        EXPECT_GT(p.y, 0.0f) << "the word runs over the top of the circle";
        // Upright along the radius: rotation = 90 degrees - the letter's angle.
        EXPECT_NEAR(letter->getRotation(), 90.0f - std::atan2(p.y, p.x) * 180.0f / 3.14159265f, 1e-2);
        // A letter at 135 degrees, up on the left, is turned by 90 - 135 = -45, the one at the
        // very top by 0 and one at 45 degrees by +45. The rotation therefore has to rise along the
        // word.
        EXPECT_GT(letter->getRotation(), previousRotation) << "left to right";
        previousRotation = letter->getRotation();
    }
    EXPECT_LT(letters.front()->getPositionX(), 0.0f);
    EXPECT_GT(letters.back()->getPositionX(), 0.0f);

    runToSceneTime(1.38);
    for (const engine::Sprite* letter : letters)
        EXPECT_LT(letter->getScale(), 1e-3f) << "no letter before the start delay";
    // Letter 0 peaks 0.1 s after the start delay, letter 4 0.4 s later; again 2.5 s on.
    for (double cycle : {0.0, 2.5}) {
        runToSceneTime(1.5 + cycle);
        EXPECT_NEAR(letters[0]->getScale(), 2.0f, 0.01f) << "cycle at " << cycle;
        // Only an upper bound, because it serves both cycles: in the first one letter 4 has not
        // grown yet, in the second it rests at its normal size of 1.
        EXPECT_LT(letters[4]->getScale(), 1.01f);
        runToSceneTime(1.9 + cycle);
        EXPECT_NEAR(letters[4]->getScale(), 2.0f, 0.01f) << "cycle at " << cycle;
        // By now letter 0 has finished its pulse and is back at 1, not at the 0 it started from.
        EXPECT_NEAR(letters[0]->getScale(), 1.0f, 1e-4);
    }
}

TEST_F(TitleSceneTest, StraightRowWithoutRadius) {
    // A radius of 0 selects the straight row instead of the arc.
    PromotionBadge* row = PromotionBadge::create(0.0f, 0.0f);
    ASSERT_TRUE(row);
    // The row is added to no parent, so this reference is what keeps it alive through the test.
    engine::RefPtr<PromotionBadge> keep(row);
    const auto& letters = row->letters();
    float total = 0;
    for (const engine::Sprite* letter : letters)
        total += 0.8f * letter->getContentSize().width;
    // Letters advance by 0.8 of their width, but the first one is set in by half its full width.
    // With nine letters 10 points wide, total is 72 and the first letter sits at -36 + 5 = -31.
    EXPECT_NEAR(letters[0]->getPositionX(), -0.5f * total + 0.5f * letters[0]->getContentSize().width, 1e-3);
    for (std::size_t j = 1; j < letters.size(); ++j) {
        EXPECT_EQ(letters[j]->getPositionY(), 0.0f);
        EXPECT_EQ(letters[j]->getRotation(), 0.0f);
        EXPECT_GT(letters[j]->getPositionX(), letters[j - 1]->getPositionX());
    }
}

TEST_F(TitleSceneTest, MusicSwitchRoundTripStopsAndRestartsTheMusic) {
    // Start the music by hand, so that the switch has something to stop.
    engine::AudioEngine::instance().playBackgroundMusic("game.mp3", true);
    TitleScene* title = enterTitle();
    ASSERT_TRUE(title && title->getMusicItem());
    m_audio.clear();
    tapCentreOf(title->getMusicItem());
    // The whole list is compared, so any further sound call, such as the click the other buttons
    // play, would fail the test.
    EXPECT_EQ(m_audio, (std::vector<std::string>{"stopBackgroundMusic"})) << "no sound effect, data kept";
    EXPECT_FALSE(GameSharedService::getGameInstance()->m_musicOn);
    EXPECT_EQ(pictureOf(title->getMusicItem()->getNormalImage()), "sound_3.png");
    EXPECT_EQ(pictureOf(title->getMusicItem()->getSelectedImage()), "sound_2.png");

    m_audio.clear();
    tapCentreOf(title->getMusicItem());
    EXPECT_EQ(m_audio, (std::vector<std::string>{"playBackgroundMusic game.mp3 loop"}));
    EXPECT_TRUE(GameSharedService::getGameInstance()->m_musicOn);
    EXPECT_EQ(pictureOf(title->getMusicItem()->getNormalImage()), "sound_1.png");
    // The switch has to work by stopping and starting; a volume of 0 left behind would keep the
    // restarted music silent.
    EXPECT_EQ(engine::AudioEngine::instance().getBackgroundMusicVolume(), 1.0f) << "volume untouched";
}

TEST_F(TitleSceneTest, EnteringWithTheMusicOffShowsTheOffPicture) {
    // Set the flag before the scene is built, so that the scene has to pick its picture from the
    // stored state and not from a tap.
    GameSharedService::getGameInstance()->m_musicOn = false;
    TitleScene* title = enterTitle();
    ASSERT_TRUE(title && title->getMusicItem());
    EXPECT_EQ(pictureOf(title->getMusicItem()->getNormalImage()), "sound_3.png");
    m_audio.clear();
    tapCentreOf(title->getMusicItem());
    // This test never started any music, so the scene must name the file and the loop itself and
    // cannot rely on resuming an earlier track.
    EXPECT_EQ(m_audio, (std::vector<std::string>{"playBackgroundMusic game.mp3 loop"}));
}

TEST_F(TitleSceneTest, PlayShowsTheSelectionAtOnceAndPromotionOpensTheSite) {
    TitleScene* title = enterTitle();
    ASSERT_TRUE(title && title->getPromotionButton());
    // Wait until the pop has settled at 1.4 s; during the first second the button has scale 0 and
    // offers nothing to tap.
    runToSceneTime(2.0);
    tapCentreOf(title->getPromotionButton());
    EXPECT_EQ(m_calls, (std::vector<std::string>{"openVeltoUrl"}));
    EXPECT_EQ(std::count_if(m_audio.begin(), m_audio.end(),
                            [](const std::string& l) { return l.rfind("playEffect", 0) == 0; }),
              0);

    m_audio.clear();
    // A fixed window point on the play button for the default surface; it has to follow if the
    // button's place changes.
    tap(160, 192);
    EXPECT_TRUE(running("PatientSelectScene")) << "replaced without a transition";
    // One entry means the click alone: changing to the selection neither stops nor restarts the
    // music.
    EXPECT_EQ(m_audio.size(), 1u);
    EXPECT_EQ(m_audio.at(0).rfind("playEffect sub_button.wav", 0), 0u);
}
