// The result scene: its layers and the carried figure, button layout, stars, captures, replay, back key.

#include "ResultSceneSupport.hpp"

#include "engine/nodes/Sprite.hpp"
#include "engine/nodes/TransitionFade.hpp"
#include "game/core/dialogs/Celebration.hpp"
#include "engine/ui/ControlButton.hpp"
#include "engine/storage/UserDefault.hpp"
#include "game/scenes/menus/PromotionBadge.hpp"
#include "game/toolkit/BackgroundLayer.hpp"
#include "game/toolkit/ScreenLayout.hpp"

#include <algorithm>
#include <cstdlib>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>

using gametest::itemShowing;
using gametest::pictureOf;
using gametest::worldBox;

namespace {

// Each test builds the result scene through `enterResult`, which runs one frame and notes the
// time, then drives it with `runToSceneTime` and taps aimed at the middle of a node's box. What
// happened is read back from the node tree, from files in `writable()`, and from the `m_calls`,
// `m_audio` and `m_log` lists. Whatever the scene picks up on entry (carried figure, patient id,
// counter, random seed, surface size) has to be set before `enterResult`. Tests that compare a
// whole call or sound list clear it after entry, because entering records calls of its own.
class ResultSceneTest : public gametest::ResultTest {};

} // namespace

// `m_calls` is not cleared here, so the single `loadChartBoost` has to come from building and
// entering the scene.
TEST_F(ResultSceneTest, SceneStacksItsLayersAndTakesOverTheCarriedFigure) {
    engine::Node* figure = carryFigure();
    ResultScene* result = enterResult();
    ASSERT_TRUE(result);
    EXPECT_EQ(count(m_calls, "loadChartBoost"), 1);

    const auto& layers = director()->getRunningScene()->getChildren();
    ASSERT_EQ(layers.size(), 6u);
    // The list is compared by position. The first three entries share z 0, so their order rests on
    // the order in which they were added; swapping the background and the picture layer would fail
    // here although the z values still match.
    const engine::Node* expected[] = {result,
                                      result->getBackgroundLayer(),
                                      result->getPictureLayer(),
                                      result->getStarLayer(),
                                      result->getBottomLayer(),
                                      result->getLeftTopLayer()};
    const int z[] = {0, 0, 0, 2, 3, 3};
    for (std::size_t i = 0; i < layers.size(); ++i) {
        ASSERT_TRUE(expected[i]) << "layer " << i << " missing";
        EXPECT_EQ(layers[i], expected[i]) << "layer " << i;
        EXPECT_EQ(layers[i]->getZOrder(), z[i]) << "layer " << i;
        // Index 0, the scene layer itself, is left out. The other five are reachable through
        // getters of that layer, and a count of 1 shows that its pointers to them do not retain; a
        // retaining pointer would make it 2.
        if (i > 0) {
            EXPECT_EQ(layers[i]->referenceCount(), 1u) << "the engine scene alone owns layer " << i;
        }
    }
    EXPECT_STREQ(layers[1]->className(), "BackgroundLayer");
    EXPECT_EQ(result->getChildrenCount(), 0u) << "the scene layer itself holds nothing";

    // The picture node: the whole design box, the figure inside it at z 5 at (0, 0).
    engine::Node* picture = result->getPictureNode();
    ASSERT_EQ(picture->getParent(), result->getPictureLayer());
    EXPECT_EQ(picture->getZOrder(), 1);
    EXPECT_EQ(picture->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    // With the anchor in the middle, a 320 by 480 box at (160, 240) has its lower-left corner at
    // 160 - 0.5 * 320 = 0 and 240 - 0.5 * 480 = 0, so coordinates inside the picture node equal
    // design points of its layer.
    EXPECT_EQ(picture->getContentSize(), engine::Size(320, 480));
    EXPECT_EQ(picture->getPosition(), engine::Vec2(160, 240));
    EXPECT_EQ(figure->getParent(), picture);
    EXPECT_EQ(figure->getZOrder(), 5);
    // `carryFigure` left the figure at (25, 25), so this fails if the scene takes the node over
    // without resetting its position.
    EXPECT_EQ(figure->getPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(m_earStage->getChildrenCount(), 0u) << "the figure left the ear scene's stage";
    // The shared service must keep its reference after the move: the figure is re-parented, not
    // handed off.
    EXPECT_EQ(GameSharedService::getGameInstance()->m_patientNode.get(), figure);
    // It shows where it stood in the treatment scenes: at (0, 0) of a middle-bottom pinned box.
    const engine::Rect square = worldBox(figure->getChildren().front());
    // In a window of 480 by 800 points the scale is min(1.5, 1.667) = 1.5, there is no side
    // margin, and the corner (60, 100) lands at (90, 150).
    const engine::Vec2 corner = pictureToWorld(kFigureCorner.x, kFigureCorner.y);
    EXPECT_NEAR(square.minX(), corner.x, 1e-3);
    EXPECT_NEAR(square.minY(), corner.y, 1e-3);
}

// `carryFigure` is skipped on purpose. The picture node has to stay empty, and the thirty extra
// frames show that nothing the scene runs later depends on a figure.
TEST_F(ResultSceneTest, WithoutACarriedFigureThePictureIsTheBackgroundAlone) {
    ResultScene* result = enterResult();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->getPictureNode()->getChildrenCount(), 0u);
    frames(30);
    EXPECT_TRUE(running("ResultScene"));
}

TEST_F(ResultSceneTest, ButtonsSitOnTheirEdgesOnPhoneAndTablet) {
    // The sizes cover both ways the 2:3 design box can fit. 480x800 and 720x1280 are narrower than
    // 2:3, so the width sets the scale; 768x1024 is wider, so the height sets it and space is left
    // over at the side. A button pinned to the wrong edge shows up in that case.
    struct Case {
        int width, height;
    } cases[] = {{480, 800}, {768, 1024}, {720, 1280}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        // The surface has to be set before the scene is built, since the expected positions below
        // are worked out from the window size.
        useSurface(c.width, c.height);
        ResultScene* result = enterResult();
        ASSERT_TRUE(result);
        const engine::Size win = director()->getWinSize();
        const float s = ScreenLayout::calculateFitScaleTimes(engine::Size(320, 480));
        // Buttons are found by their normal picture, and `itemShowing` gives null when none
        // matches; the assert below stops the test before a null reaches `worldBox`.
        engine::MenuItemSprite* email = itemShowing(result->getBottomLayer(), "ui_button_yj.png");
        engine::MenuItemSprite* album = itemShowing(result->getBottomLayer(), "ui_button_xc.png");
        engine::MenuItemSprite* replay = itemShowing(result->getBottomLayer(), "ui_rep.png");
        ASSERT_TRUE(email && album && replay) << "a bottom button picture is missing";
        const engine::Rect e = worldBox(email), a = worldBox(album), r = worldBox(replay);
        // 0.52 of its height from the bottom: 2 % of the height clear of the edge.
        EXPECT_NEAR(e.maxX(), win.width, 1e-3);
        EXPECT_NEAR(e.minY(), 0.02f * e.size.height, 1e-3);
        EXPECT_NEAR(a.maxX(), e.minX(), 1e-3) << "one e-mail width to the left";
        EXPECT_NEAR(a.minY(), 0.02f * a.size.height, 1e-3);
        // The bottom layer is pinned bottom-right, so replay touches the design box's left edge.
        EXPECT_NEAR(r.minX(), win.width - s * 320.0f, 1e-3);
        EXPECT_NEAR(r.minY(), 0.02f * r.size.height, 1e-3);
        EXPECT_EQ(pictureOf(email->getSelectedImage()), "ui_button_yja.png");
        EXPECT_EQ(pictureOf(album->getSelectedImage()), "ui_button_xca.png");
        EXPECT_EQ(pictureOf(replay->getSelectedImage()), "ui_rep_1.png");

        // Doodle button on its halo at the left edge, 384 points up the box.
        engine::MenuItemSprite* draw = itemShowing(result->getLeftTopLayer(), "ui_draw_button1.png");
        engine::Sprite* halo = result->getDrawButtonHalo();
        ASSERT_TRUE(draw && halo);
        EXPECT_EQ(pictureOf(draw->getSelectedImage()), "ui_draw_button2.png");
        const engine::Rect d = worldBox(draw);
        // Half the button's own width, scaled with the box, puts its left edge at 0. For the
        // height, a 480 by 800 window gives scale 1.5 and y = 800 - 720 + 1.5 * 384 = 656,
        // measured from the bottom.
        const engine::Vec2 place = designToWorld(0.5f * draw->getContentSize().width, 384.0f);
        EXPECT_NEAR(d.minX(), 0.0f, 1e-3);
        EXPECT_NEAR(d.midY(), place.y, 1e-3);
        // The halo is turning, so the size `worldBox` reports for it changes from frame to frame.
        // The midpoint of two opposite corners stays at the centre whatever the angle, which is
        // why just the midpoints are compared.
        EXPECT_NEAR(worldBox(halo).midX(), place.x, 0.5f);
        EXPECT_NEAR(worldBox(halo).midY(), place.y, 0.5f);
        // The halo is drawn below the button.
        const auto& top = result->getLeftTopLayer()->getChildren();
        // Siblings are compared by their place in the layer's child list. The button is not a
        // direct child of the layer, so its parent stands in for it.
        EXPECT_LT(std::find(top.begin(), top.end(), halo), std::find(top.begin(), top.end(), draw->getParent()));

        // Promotion button at the same height, touching the window's right edge once it is full size.
        runToSceneTime(1.2);
        // The moment matters: the button is at scale 1 at 1.2 seconds and has shrunk to 0.8 by
        // 1.4, when its right edge no longer reaches the window's edge.
        engine::ControlButton* promotion = result->getPromotionButton();
        ASSERT_TRUE(promotion);
        const engine::Rect p = worldBox(promotion);
        EXPECT_NEAR(p.maxX(), win.width, 0.01f);
        EXPECT_NEAR(p.midY(), place.y, 0.01f);
        // Ends this round's director so that the next size starts with a newly built scene.
        director()->end();
    }
}

TEST_F(ResultSceneTest, HaloIsTintedAndTurnsOnceEveryFourSeconds) {
    ResultScene* result = enterResult();
    ASSERT_TRUE(result && result->getDrawButtonHalo());
    engine::Sprite* halo = result->getDrawButtonHalo();
    EXPECT_EQ(pictureOf(halo), "ui_draw_button_bg.png");
    EXPECT_EQ(halo->getColor(), engine::Color3B(241, 158, 194));
    // One turn in four seconds is 90 degrees a second, so 5 seconds give 450, which wraps to 90.
    // The tolerance of 1.5 degrees is the turn made in one frame of 1/60 second. None of the
    // samples lies near 0 or 360, where the remainder would jump.
    for (double t : {1.0, 2.0, 5.0}) {
        runToSceneTime(t);
        EXPECT_NEAR(std::fmod(halo->getRotation(), 360.0f), std::fmod(90.0f * float(t), 360.0f), 1.5f) << t;
    }
}

TEST_F(ResultSceneTest, PromotionButtonPopsLikeTheTitlesAndOpensTheSite) {
    ResultScene* result = enterResult();
    ASSERT_TRUE(result && result->getPromotionButton());
    engine::ControlButton* button = result->getPromotionButton();
    EXPECT_EQ(button->getParent(), result->getLeftTopLayer());
    EXPECT_EQ(button->getZOrder(), 1);
    EXPECT_FALSE(button->getZoomOnTouchDown());
    auto* badge = static_cast<PromotionBadge*>(findByClass(button, "PromotionBadge"));
    ASSERT_TRUE(badge);
    EXPECT_NEAR(badge->getRadius(), 0.4f * button->getContentSize().width, 1e-3);
    EXPECT_FLOAT_EQ(badge->getAnimStartDelay(), 1.4f);
    EXPECT_EQ(badge->getPosition(),
              engine::Vec2(0.5f * button->getContentSize().width, 0.5f * button->getContentSize().height));
    // The pop in four points: still invisible at 0.9 s, full size at 1.2 s, settled at 0.8 by 1.4
    // s and unchanged at 3 s. The badge's start delay of 1.4 s checked above falls on the moment
    // the button settles.
    const struct {
        double time, scale;
    } samples[] = {{0.9, 0.0}, {1.2, 1.0}, {1.4, 0.8}, {3.0, 0.8}};
    for (const auto& sample : samples) {
        runToSceneTime(sample.time);
        EXPECT_NEAR(button->getScale(), sample.scale, 0.011) << sample.time;
    }
    // Calls and sounds from entering are dropped so the lists hold the tap alone. The loop has
    // left the scene at 3 seconds, so the button has a real box to hit; at 0.9 seconds its scale
    // was 0.
    m_calls.clear();
    m_audio.clear();
    tapCentreOf(button);
    EXPECT_EQ(m_calls, std::vector<std::string>{"openVeltoUrl"});
    EXPECT_TRUE(m_audio.empty()) << "no sound of its own";
}

TEST_F(ResultSceneTest, FiveStarsTwinkleAtRandomPlacesAndAreReplacedWhenDone) {
    // The game never seeds the generator; the test does, to know every draw.
    constexpr long kSeed = 20240611;
    // Seeded before the scene is built, because the first five stars take their draws during
    // entry.
    srand48(kSeed);
    ResultScene* result = enterResult();
    ASSERT_TRUE(result);
    // `lrand48` gives 0 to 2^31 - 1, so dividing by 2^31 maps it onto the unit range: 1073741824
    // becomes 0.5. It has to match the scene's own conversion or the predicted places drift.
    auto draw = [] { return float(double(lrand48()) / 2147483648.0); };
    // The fields stand in the order the scene draws them. Growing and fading in run side by side,
    // so the longer one counts, and likewise on the way out: 0.4 and 0.7, then the 0.1 wait, then
    // 0.3 and 0.2 end at 0.7 + 0.1 + 0.3 = 1.1 seconds.
    struct Star {
        float x, y, grow, fadeIn, shrink, fadeOut;
        double end() const { return std::max(grow, fadeIn) + 0.1 + std::max(shrink, fadeOut); }
    };
    // Replays the draws of the five stars and the first replacement, then
    // puts the generator back where the scene left it.
    srand48(kSeed);
    std::vector<Star> stars;
    // Six draws for each of six stars. The order is reliable: declarators are evaluated one after
    // another, and a braced list is evaluated left to right, which plain function arguments would
    // not guarantee.
    for (int i = 0; i < 6; ++i) {
        const float x = 320 * draw(), y = 480 * draw();
        stars.push_back({x, y, draw(), draw(), draw(), draw()});
    }
    // Entry used 5 * 6 = 30 draws and the prediction above used 36. Reseeding and discarding 30
    // makes the scene's next star receive the values kept in `stars[5]`.
    srand48(kSeed);
    for (int i = 0; i < 5 * 6; ++i)
        lrand48();
    // A copy, not a reference: the layer's list changes when a star is replaced, while the indices
    // here must keep matching `stars`.
    const std::vector<engine::Node*> first = result->getStarLayer()->getChildren();
    ASSERT_EQ(first.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(pictureOf(first[i]), "ui_gy.png");
        EXPECT_NEAR(first[i]->getPositionX(), stars[i].x, 1e-3);
        EXPECT_NEAR(first[i]->getPositionY(), stars[i].y, 1e-3);
    }
    // Star 0 grows to full size and fades in, waits, then shrinks and fades out.
    engine::Node* star = first[0];
    const Star& s = stars[0];
    // Halfway through growing the scale should be 0.5. The tolerance is the growth of one frame
    // plus 0.01; for a star growing over 0.5 seconds that is 1/30 + 0.01, about 0.043.
    runToSceneTime(0.5 * s.grow);
    EXPECT_NEAR(star->getScale(), 0.5f, 1.0f / (60.0f * s.grow) + 0.01f);
    // 0.05 seconds after the slower of the two ends is the middle of the 0.1 second wait, so the
    // star is complete and has not begun to leave.
    runToSceneTime(std::max(s.grow, s.fadeIn) + 0.05);
    EXPECT_NEAR(star->getScale(), 1.0f, 1e-4);
    EXPECT_EQ(star->getOpacity(), 255);

    // The first star to finish makes way for one at the next random place.
    std::size_t earliest = 0;
    // The replacement's draws go to whichever star finishes first, so the prediction in `stars[5]`
    // holds for that one and not for later ones.
    for (std::size_t i = 1; i < 5; ++i)
        if (stars[i].end() < stars[earliest].end())
            earliest = i;
    // Holds a reference, so the star can still be examined after the layer has let go of it.
    engine::RefPtr<engine::Node> leaving = first[earliest];
    // The 0.03 seconds on either side are a little under two frames, so the swap is pinned to the
    // predicted end without depending on the exact frame.
    runToSceneTime(stars[earliest].end() - 0.03);
    EXPECT_EQ(leaving->getParent(), result->getStarLayer());
    runToSceneTime(stars[earliest].end() + 0.03);
    EXPECT_EQ(leaving->getParent(), nullptr);
    EXPECT_EQ(leaving->numberOfRunningActions(), 0u);
    const auto& now = result->getStarLayer()->getChildren();
    ASSERT_EQ(now.size(), 5u);
    // The new star is appended, so it is the last child.
    EXPECT_NEAR(now.back()->getPositionX(), stars[5].x, 1e-3);
    EXPECT_NEAR(now.back()->getPositionY(), stars[5].y, 1e-3);
    leaving.reset();

    // For as long as the scene runs there are five, each inside the design box.
    std::vector<engine::RefPtr<engine::Node>> seen; // held, so no address is re-used
    for (int second = 1; second <= 10; ++second) {
        runToSceneTime(1.5 * second);
        ASSERT_EQ(result->getStarLayer()->getChildrenCount(), 5u);
        for (engine::Node* child : result->getStarLayer()->getChildren()) {
            EXPECT_GE(child->getPositionX(), 0.0f);
            EXPECT_LT(child->getPositionX(), 320.0f);
            EXPECT_GE(child->getPositionY(), 0.0f);
            EXPECT_LT(child->getPositionY(), 480.0f);
            if (std::none_of(seen.begin(), seen.end(), [&](const auto& known) { return known.get() == child; }))
                seen.emplace_back(child);
        }
    }
    // A star lives at most 1 + 0.1 + 1 = 2.1 seconds and the samples are 1.5 seconds apart, so
    // none is seen in three of them. Ten samples of five give 50 sightings and thus at least 25
    // different stars.
    EXPECT_GT(seen.size(), 20u) << "stars keep being replaced";
}

TEST_F(ResultSceneTest, AlbumSavesNameTheirFilesByTheCounterThePlatformAdvances) {
    // `reply` is the platform's answer to a save. With 1 the counter advances after each save, so
    // the second file is 1.png and the counter ends at 2. With 0 it stays at 0 and the second save
    // uses 0.png again.
    struct Case {
        int reply;
        const char* second;
        int counter;
    } cases[] = {{1, "1.png", 2}, {0, "0.png", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        // The stored counter and the files would carry over from the round before. Resetting both
        // makes 0.png the first name and keeps an old file from passing as a new one.
        engine::UserDefault::instance().setIntegerForKey("CAKE_PICTURE", 0);
        std::filesystem::remove_all(writable());
        std::filesystem::create_directories(writable());
        m_bridge->setAlbumReply(c.reply);
        ResultScene* result = enterResult();
        ASSERT_TRUE(result);
        EXPECT_EQ(result->getPicturePath(), "0.png");
        engine::MenuItemSprite* album = itemShowing(result->getBottomLayer(), "ui_button_xc.png");
        ASSERT_TRUE(album);
        m_calls.clear();
        m_audio.clear();
        tapCentreOf(album);
        EXPECT_TRUE(std::filesystem::exists(writable() + "0.png"));
        EXPECT_EQ(result->getPicturePath(), c.reply ? "1.png" : "0.png");
        // Removed between the taps so that, in the round with reply 0, finding 0.png again proves
        // that the second tap wrote it.
        std::filesystem::remove(writable() + "0.png");
        tapCentreOf(album);
        EXPECT_TRUE(std::filesystem::exists(writable() + c.second));
        // The busy indicator covers each capture until its file is complete.
        const std::vector<std::string> expected = {
            "showLoadingIndicator", "saveToAlbumWithFile " + writable() + "0.png",
            "pictureDidSave " + std::to_string(c.reply), "hideLoadingIndicator",
            "showLoadingIndicator", "saveToAlbumWithFile " + writable() + c.second,
            "pictureDidSave " + std::to_string(c.reply), "hideLoadingIndicator"};
        EXPECT_EQ(m_calls, expected);
        // The default of -1 keeps a missing key from passing as a counter of 0.
        EXPECT_EQ(engine::UserDefault::instance().getIntegerForKey("CAKE_PICTURE", -1), c.counter);
        EXPECT_EQ(m_audio.size(), 2u);
        // `rfind` with position 0 is a prefix test, so whatever follows the file name in the
        // recorded line does not matter.
        for (const std::string& line : m_audio)
            EXPECT_EQ(line.rfind("playEffect main_button.wav", 0), 0u) << line;
        director()->end();
    }
}

TEST_F(ResultSceneTest, EmailWritesScreenPngAndOpensTheComposer) {
    ResultScene* result = enterResult();
    ASSERT_TRUE(result);
    engine::MenuItemSprite* email = itemShowing(result->getBottomLayer(), "ui_button_yj.png");
    ASSERT_TRUE(email);
    m_calls.clear();
    m_audio.clear();
    tapCentreOf(email);
    EXPECT_TRUE(std::filesystem::exists(writable() + "screen.png"));
    // The e-mail picture has a fixed name, unlike the counted album names. The exact list also
    // requires the indicator to go up before the composer is asked and to come down afterwards.
    EXPECT_EQ(m_calls, (std::vector<std::string>{"showLoadingIndicator", "shareByEmailWithFile " + writable() + "screen.png",
                                                  "hideLoadingIndicator"}));
    ASSERT_EQ(m_audio.size(), 1u);
    EXPECT_EQ(m_audio[0].rfind("playEffect main_button.wav", 0), 0u);
    EXPECT_TRUE(running("ResultScene")) << "the scene stays";
}

namespace {

// While it lives, no file of this process may grow past a few bytes: every
// write fails as on a full data folder (EFBIG in place of ENOSPC, the same path).
class NoRoomForFiles {
  public:
    // The order matters. The old limit is read first so it can be restored, and the signal is
    // ignored before the limit drops: by default SIGXFSZ ends the process, whereas ignored it lets
    // the write fail with EFBIG.
    NoRoomForFiles() {
        ::getrlimit(RLIMIT_FSIZE, &m_saved);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit tiny = m_saved;
        // Lowers the soft limit and leaves the hard one alone, since a process without privileges
        // may raise its soft limit again but not its hard one.
        tiny.rlim_cur = 16;
        ::setrlimit(RLIMIT_FSIZE, &tiny);
    }
    // Undone in reverse: the limit goes back up before the old handler returns, so there is no
    // moment in which a long write could end the process.
    ~NoRoomForFiles() {
        ::setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_handler);
    }

  private:
    rlimit m_saved{};
    // What `std::signal` returned for the previous handling, put back by the destructor.
    void (*m_handler)(int) = nullptr;
};

} // namespace

TEST_F(ResultSceneTest, APictureThatCouldNotBeWrittenIsNeverHandedOverAndTheOldFilesStay) {
    engine::UserDefault::instance().setIntegerForKey("CAKE_PICTURE", 0);
    std::filesystem::create_directories(writable());
    // An earlier e-mail's file is in place before the scene starts, to show that a failed capture
    // leaves it as it was instead of emptying or replacing it.
    std::ofstream(writable() + "screen.png") << "the last e-mail's picture";
    ResultScene* result = enterResult();
    ASSERT_TRUE(result);
    engine::MenuItemSprite* email = itemShowing(result->getBottomLayer(), "ui_button_yj.png");
    engine::MenuItemSprite* album = itemShowing(result->getBottomLayer(), "ui_button_xc.png");
    ASSERT_TRUE(email && album);
    m_calls.clear();
    // Cleared right before the taps, so the messages looked for at the end must come from the two
    // failed captures.
    m_log.clear();
    expectLog("the picture for the e-mail was not written");
    expectLog("cannot write '" + writable() + "screen.png'");
    expectLog("cannot write '" + writable() + "0.png'");
    {
        // The limit applies to the whole process, so the block spans just the two taps; the checks
        // after it run with normal file access.
        NoRoomForFiles full;
        tapCentreOf(email);
        tapCentreOf(album);
    }
    // Both captures must still take the indicator down. Without the hide after a failure the busy
    // display would stay over the scene.
    EXPECT_EQ(m_calls, (std::vector<std::string>{"showLoadingIndicator", "hideLoadingIndicator", "showLoadingIndicator",
                                                  "hideLoadingIndicator"}))
        << "neither the composer nor the album got a path";
    std::ifstream old(writable() + "screen.png");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(old), {}), "the last e-mail's picture");
    EXPECT_FALSE(std::filesystem::exists(writable() + "0.png"));
    // The partial file of a failed write has to be gone too, not just the final name.
    EXPECT_FALSE(std::filesystem::exists(writable() + "0.png.tmp"));
    EXPECT_EQ(engine::UserDefault::instance().getIntegerForKey("CAKE_PICTURE", -1), 0) << "a failed save";
    EXPECT_EQ(result->getPicturePath(), "0.png") << "the next save tries the same name";
    // Searches for a part of a line, because a logged line may hold more than the text itself.
    const auto said = [&](const std::string& text) {
        return std::any_of(m_log.begin(), m_log.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(said("the picture for the e-mail was not written"));
    EXPECT_TRUE(said("cannot write '" + writable() + "0.png'"));
}

TEST_F(ResultSceneTest, CapturesHoldTheBackgroundAndFigureButNoButtonsOrStars) {
    carryFigure();
    ResultScene* result = enterResult();
    ASSERT_TRUE(result);
    runToSceneTime(2.0); // promotion button and stars on screen
    // The reference picture is the background layer alone, written by the game's own saving
    // function at the same window size, so it can be compared with the captures pixel by pixel.
    ASSERT_TRUE(ScreenLayout::saveScreenToFile("background.png", {result->getBackgroundLayer()}));
    for (const char* button : {"ui_button_yj.png", "ui_button_xc.png"}) {
        tapCentreOf(itemShowing(result->getBottomLayer(), button));
        // The e-mail button writes screen.png, the album button the first counted name, 0.png.
        const engine::Image captured = readPicture(std::string(button) == "ui_button_yj.png" ? "screen.png" : "0.png");
        const engine::Image background = readPicture("background.png");
        ASSERT_EQ(captured.width(), background.width());
        ASSERT_EQ(captured.height(), background.height());
        const engine::Vec2 a = pictureToWorld(kFigureCorner.x, kFigureCorner.y);
        const engine::Vec2 b = pictureToWorld(kFigureCorner.x + kFigureSide, kFigureCorner.y + kFigureSide);
        const float scale = director()->getContentScaleFactor();
        long differing = 0;
        for (int y = 0; y < captured.height(); ++y) {
            for (int x = 0; x < captured.width(); ++x) {
                // Turns a pixel's centre into window points. Image rows count from the top and
                // window points from the bottom, so with 800 rows at scale 1, row 0 lies at y =
                // 799.5.
                const float px = (x + 0.5f) / scale, py = (captured.height() - y - 0.5f) / scale;
                // The far edges are excluded. At scale 1 in a 480 by 800 window the square runs
                // from (90, 150) to (180, 240) and covers exactly 90 by 90 pixels.
                const bool inFigure = px >= a.x && px < b.x && py >= a.y && py < b.y;
                const engine::Color4B got = captured.pixelAt(x, y);
                if (inFigure) {
                    EXPECT_EQ(got, engine::Color4B(255, 0, 0, 255)) << x << "," << y;
                } else if (got != background.pixelAt(x, y)) {
                    // Counted rather than checked one by one, so a stray button or star gives one
                    // failure with its pixel count.
                    ++differing;
                }
            }
        }
        EXPECT_EQ(differing, 0) << button << ": outside the figure the capture is the background alone";
    }
}

TEST_F(ResultSceneTest, ReplayDropsTheInsideViewAndFadesThroughBlackToTheTitle) {
    engine::Node* figure = carryFigure();
    GameSharedService* state = GameSharedService::getGameInstance();
    // Set before entry, so that the tap on replay has something to drop.
    state->m_insideViewNode = engine::Node::create();
    ResultScene* result = enterResult();
    ASSERT_TRUE(result);
    engine::MenuItemSprite* replay = itemShowing(result->getBottomLayer(), "ui_rep.png");
    ASSERT_TRUE(replay);
    m_audio.clear();
    tapCentreOf(replay);
    EXPECT_FALSE(state->m_insideViewNode);
    EXPECT_EQ(state->m_patientNode.get(), figure) << "only the inside view is dropped";
    ASSERT_EQ(m_audio.size(), 1u);
    EXPECT_EQ(m_audio[0].rfind("playEffect main_button.wav", 0), 0u);
    // While the fade runs, the transition itself is the running scene and the title is reached
    // through `getInScene`.
    auto* fade = dynamic_cast<engine::TransitionFade*>(director()->getRunningScene());
    ASSERT_TRUE(fade) << "a fade is running";
    EXPECT_FLOAT_EQ(fade->getDuration(), 0.2f);
    EXPECT_EQ(fade->getFadeColor(), engine::Color3B::black());
    EXPECT_TRUE(findByClass(fade->getInScene(), "TitleScene"));
    const double started = director()->getTotalTime();
    // 0.05 seconds past the 0.2 second fade, about three frames, which leaves time for the title
    // to take over as the running scene.
    runUntil(started + 0.25);
    EXPECT_TRUE(running("TitleScene"));
    EXPECT_FALSE(running("ResultScene"));
    // A depth of 1 shows that the title replaced the result scene instead of being pushed on top
    // of it.
    EXPECT_EQ(director()->getSceneStack().size(), 1u);
}

TEST_F(ResultSceneTest, BackKeyOnlyAsksForTheExitConfirmation) {
    ResultScene* result = enterResult();
    ASSERT_TRUE(result);
    m_calls.clear();
    director()->handleKeyBack();
    // Gives a delayed scene change two frames to show itself; the checks after it expect the same
    // scene object and an unchanged stack.
    frames(2);
    EXPECT_EQ(m_calls, std::vector<std::string>{"showExitConfirmDlg"});
    EXPECT_EQ(running("ResultScene"), result);
    EXPECT_EQ(director()->getSceneStack().size(), 1u);
}

TEST_F(ResultSceneTest, ArrivingCheersOnceWithConfettiAFanfareAndTheSmileThatGoesBack) {
    // Must be in place before `enterResult`, because the cheer starts on entry and the face built
    // here uses the girl's pictures.
    GameSharedService::getGameInstance()->m_patientId = 2; // the girl
    engine::Node* figure = carryFigure();
    engine::Sprite* mouth = engine::Sprite::create("girl_mouth_1.png");
    ASSERT_TRUE(mouth);
    figure->addChild(mouth);
    // The rest of the face as the face scene leaves it: one eye caught mid-blink,
    // the other open with its pupil, a pupil already hidden by the blink.
    const std::pair<const char*, const char*> parts[] = {
        {"girl_eye_left_2.png", "girl_eye_left_3.png"}, {"girl_eye_right_1.png", "girl_eye_right_3.png"},
        {"girl_brow_left_1.png", "girl_brow_left_3.png"}, {"girl_brow_right_1.png", "girl_brow_right_3.png"}};
    // Filled in the order of `parts`, which the indices below rely on: 0 is the left eye caught
    // mid-blink, 1 the open right eye, 2 and 3 the brows.
    std::vector<engine::Sprite*> sprites;
    for (const auto& [resting, happy] : parts) {
        sprites.push_back(engine::Sprite::create(resting));
        ASSERT_TRUE(sprites.back()) << resting;
        figure->addChild(sprites.back());
    }
    engine::Sprite* openPupil = engine::Sprite::create("girl_eyeb_right.png");
    engine::Sprite* blinkPupil = engine::Sprite::create("girl_eyeb_left.png");
    ASSERT_TRUE(openPupil && blinkPupil);
    // Hidden before the cheer starts, so the end of the test can tell restoring the earlier state
    // from simply showing each pupil again.
    blinkPupil->setVisible(false);
    sprites[1]->addChild(openPupil);
    sprites[0]->addChild(blinkPupil);
    ResultScene* result = enterResult();
    ASSERT_TRUE(result);
    ASSERT_EQ(director()->getOverlays().size(), 1u);
    EXPECT_STREQ(director()->getOverlays()[0]->className(), "Celebration");
    EXPECT_FALSE(director()->getModalOverlay()) << "the child can go on at once";
    EXPECT_EQ(std::count_if(m_audio.begin(), m_audio.end(),
                            [](const std::string& l) { return l.rfind("playEffect fanfare.wav", 0) == 0; }),
              1);
    EXPECT_EQ(mouth->getPictureName(), "girl_mouth_5.png") << "the patient smiles";
    for (std::size_t i = 0; i < sprites.size(); ++i)
        EXPECT_EQ(sprites[i]->getPictureName(), parts[i].second) << "laughing eyes and smile brows";
    EXPECT_FALSE(openPupil->isVisible()) << "laughing eyes are shut";
    EXPECT_EQ(director()->getOverlays()[0]->getChildrenCount(), std::size_t(dialogs::Celebration::kPieces));
    // A tenth of a second past the celebration's length, so its overlay must be gone and the face
    // put back.
    runToSceneTime(dialogs::Celebration::kSeconds + 0.1);
    EXPECT_TRUE(director()->getOverlays().empty());
    EXPECT_EQ(mouth->getPictureName(), "girl_mouth_1.png") << "and the face is its own again";
    for (std::size_t i = 0; i < sprites.size(); ++i) EXPECT_EQ(sprites[i]->getPictureName(), parts[i].first);
    EXPECT_TRUE(openPupil->isVisible());
    EXPECT_FALSE(blinkPupil->isVisible()) << "each part as it was, not as a default";
    // Back from a doodle the scene is entered again: no second cheer.
    result->onExit();
    result->onEnter();
    // The overlay list was already empty before leaving and entering again, so an entry here could
    // only be a second celebration; the scene has to remember that it has cheered.
    EXPECT_TRUE(director()->getOverlays().empty());
}
