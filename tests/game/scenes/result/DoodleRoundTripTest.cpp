// The doodle round trip with the real doodle scene: push, draw with touches, back, the drawing over the patient.

#include "ResultSceneSupport.hpp"

#include "engine/nodes/RenderTexture.hpp"
#include "engine/render/Image.hpp"
#include "engine/ui/ControlButton.hpp"
#include "game/doodle/scene/DoodleScene.hpp"
#include "game/scenes/menus/TitleScene.hpp"
#include "game/toolkit/BackgroundLayer.hpp"
#include "game/toolkit/ScreenLayout.hpp"

namespace {

class DoodleRoundTripTest : public gametest::ResultTest {
  protected:
    /// Taps the doodle button; returns the doodle layer now running, or null.
    doodle::DoodleScene* openDoodle(ResultScene* result) {
        engine::MenuItemSprite* button = gametest::itemShowing(result->getLeftTopLayer(), "ui_draw_button1.png");
        EXPECT_TRUE(button);
        if (!button)
            return nullptr;
        tapCentreOf(button);
        frames(1);
        return static_cast<doodle::DoodleScene*>(running("DoodleScene"));
    }
    /// A horizontal stroke across the canvas, in window points, with real touches.
    static void stroke(float y, float fromX, float toX) {
        touch(0, fromX, y);
        frames(1);
        for (float x = fromX; x <= toX; x += 4.0f) {
            touch(1, x, y);
            frames(1);
        }
        touch(2, toX, y);
        frames(1);
    }
    /// Leaves the doodle scene with its top bar's back button.
    static void leaveDoodle(doodle::DoodleScene* doodle) {
        ASSERT_TRUE(doodle->getDrawTopBar() && doodle->getDrawTopBar()->getBackButton());
        tapCentreOf(doodle->getDrawTopBar()->getBackButton());
        frames(1);
    }
    /// Where a window point of the doodle scene lies on the lent picture (its own points).
    static engine::Vec2 onPicture(doodle::DoodleScene* doodle, float x, float y) {
        return doodle->getBackgroundNode()->convertToNodeSpace(engine::Vec2(x, y));
    }
    /// Whether a pixel is the first pen's red (196, 0, 0) rather than the scene behind it.
    static bool isPenRed(const engine::Color4B& c) { return c.r > 150 && c.g < 60 && c.b < 60; }
};

} // namespace

TEST_F(DoodleRoundTripTest, TheDoodleBorrowsThePictureAndTheDrawingComesBackOverThePatient) {
    engine::Node* figure = carryFigure();
    ResultScene* result = enterResult();
    ASSERT_TRUE(result);
    // Where the figure and the room stand on the result screen.
    const engine::Vec2 figureOnResult = figure->convertToWorldSpace(engine::Vec2(0, 0));
    const engine::Vec2 roomOnResult = result->getBackgroundLayer()->convertToWorldSpace(engine::Vec2(0, 0));
    m_audio.clear();
    m_calls.clear();
    doodle::DoodleScene* doodle = openDoodle(result);
    ASSERT_TRUE(doodle) << "the doodle scene was not pushed";
    EXPECT_EQ(director()->getSceneStack().size(), 2u);
    ASSERT_FALSE(m_audio.empty());
    EXPECT_EQ(m_audio.front().rfind("playEffect main_button.wav", 0), 0u);
    EXPECT_TRUE(has(m_calls, "showLoadingIndicator"));
    EXPECT_TRUE(has(m_calls, "hideLoadingIndicator"));
    // The picture, with the background behind the patient, is what the child draws on.
    engine::Node* picture = result->getPictureNode();
    EXPECT_EQ(doodle->getBackgroundNode(), picture);
    EXPECT_EQ(picture->getParent(), doodle);
    EXPECT_EQ(result->getBackgroundLayer()->getParent(), picture);
    EXPECT_EQ(figure->getParent(), picture);
    // Neither the patient nor the room behind it moves on the screen.
    const engine::Vec2 figureInDoodle = figure->convertToWorldSpace(engine::Vec2(0, 0));
    const engine::Vec2 roomInDoodle = result->getBackgroundLayer()->convertToWorldSpace(engine::Vec2(0, 0));
    EXPECT_NEAR(figureInDoodle.x, figureOnResult.x, 1e-3);
    EXPECT_NEAR(figureInDoodle.y, figureOnResult.y, 1e-3);
    EXPECT_NEAR(roomInDoodle.x, roomOnResult.x, 1e-3);
    EXPECT_NEAR(roomInDoodle.y, roomOnResult.y, 1e-3);
    const engine::Vec2 canvasCentre = doodle->picturePlace();

    // A stroke across the canvas, then back.
    const float y = 300;
    const engine::Vec2 drawn = onPicture(doodle, 160, y);
    stroke(y, 100, 220);
    leaveDoodle(doodle);
    ASSERT_EQ(running("ResultScene"), result);
    EXPECT_EQ(director()->getSceneStack().size(), 1u);
    EXPECT_EQ(picture->getParent(), result->getPictureLayer());
    EXPECT_EQ(picture->getPosition(), engine::Vec2(160, 240));
    EXPECT_EQ(result->getBackgroundLayer()->getParent(), director()->getRunningScene());
    EXPECT_EQ(figure->getParent(), picture);
    engine::Node* drawing = result->getDrawing();
    ASSERT_TRUE(drawing) << "the drawing was handed back";
    EXPECT_STREQ(drawing->className(), "RenderTexture");
    EXPECT_EQ(drawing->getParent(), result->getPictureLayer());
    EXPECT_EQ(drawing->getZOrder(), 100);
    // Centred where the canvas was, so it shows on the screen exactly where it was drawn.
    const engine::Vec2 drawingCentre = result->getPictureLayer()->convertToNodeSpace(canvasCentre);
    EXPECT_NEAR(drawing->getPositionX(), drawingCentre.x, 1e-3);
    EXPECT_NEAR(drawing->getPositionY(), drawingCentre.y, 1e-3);
    EXPECT_EQ(figure->convertToWorldSpace(engine::Vec2(0, 0)), figureOnResult);

    // The album picture holds the stroke on the same spot of the picture, and the patient.
    tapCaptureButton(gametest::itemShowing(result->getBottomLayer(), "ui_button_xc.png"));
    const engine::Image shot = readPicture("0.png");
    const engine::Vec2 shown = picture->convertToWorldSpace(drawn);
    EXPECT_TRUE(isPenRed(pixelUnder(shot, shown))) << shown.x << ", " << shown.y;
    EXPECT_FALSE(isPenRed(pixelUnder(shot, shown + engine::Vec2(0, 30))));
    EXPECT_FALSE(isPenRed(pixelUnder(shot, shown - engine::Vec2(0, 30))));
    EXPECT_EQ(pixelUnder(shot, pictureToWorld(kFigureCorner.x + 30, kFigureCorner.y + 30)),
              engine::Color4B(255, 0, 0, 255));
}

TEST_F(DoodleRoundTripTest, TheNextVisitStartsFromTheEarlierDrawingAndReplayForgetsIt) {
    ResultScene* result = enterResult();
    ASSERT_TRUE(result);
    const float y1 = 300, y2 = 200;
    doodle::DoodleScene* doodle = openDoodle(result);
    ASSERT_TRUE(doodle);
    const engine::Vec2 first1 = onPicture(doodle, 160, y1), second1 = onPicture(doodle, 160, y2);
    stroke(y1, 100, 220);
    leaveDoodle(doodle);
    engine::RefPtr<engine::Node> first = result->getDrawing();
    ASSERT_TRUE(first);

    // Second visit: the earlier stroke is painted into the canvas; one more stroke, back.
    doodle = openDoodle(result);
    ASSERT_TRUE(doodle);
    EXPECT_EQ(doodle->getDoodleCoverNode(), first.get());
    EXPECT_EQ(first->getParent(), nullptr) << "taken off the result to be painted into the canvas";
    stroke(y2, 100, 220);
    leaveDoodle(doodle);
    ASSERT_EQ(running("ResultScene"), result);
    ASSERT_TRUE(result->getDrawing());
    EXPECT_NE(result->getDrawing(), first.get());
    int drawings = 0;
    for (engine::Node* child : result->getPictureLayer()->getChildren())
        drawings += child->getZOrder() == 100 ? 1 : 0;
    EXPECT_EQ(drawings, 1) << "the new drawing replaces the earlier one";
    first.reset();

    tapCaptureButton(gametest::itemShowing(result->getBottomLayer(), "ui_button_yj.png"));
    const engine::Image shot = readPicture("screen.png");
    engine::Node* picture = result->getPictureNode();
    EXPECT_TRUE(isPenRed(pixelUnder(shot, picture->convertToWorldSpace(first1)))) << "the first visit's stroke";
    EXPECT_TRUE(isPenRed(pixelUnder(shot, picture->convertToWorldSpace(second1)))) << "the second visit's stroke";

    // Replay, then a new result scene: no drawing.
    tapCentreOf(gametest::itemShowing(result->getBottomLayer(), "ui_rep.png"));
    runUntil(director()->getTotalTime() + 0.3);
    ASSERT_TRUE(running("TitleScene"));
    director()->replaceScene(ResultScene::scene());
    frames(1);
    auto* again = static_cast<ResultScene*>(running("ResultScene"));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->getDrawing(), nullptr);
    EXPECT_EQ(again->coverDoodleNode(nullptr), nullptr);
}

TEST_F(DoodleRoundTripTest, TheBackKeyInTheDoodleReturnsLikeItsBackButton) {
    ResultScene* result = enterResult();
    ASSERT_TRUE(result);
    doodle::DoodleScene* doodle = openDoodle(result);
    ASSERT_TRUE(doodle);
    stroke(300, 100, 220);
    m_calls.clear();
    director()->handleKeyBack();
    frames(2);
    ASSERT_EQ(running("ResultScene"), result);
    EXPECT_TRUE(result->getDrawing());
    EXPECT_FALSE(has(m_calls, "showExitConfirmDlg")) << "the result scene's back key is not heard";
    // Back on the result, the key asks for the exit confirmation again.
    director()->handleKeyBack();
    frames(1);
    EXPECT_TRUE(has(m_calls, "showExitConfirmDlg"));
}

namespace {

/// The drawing the result scene holds, as the texels of its texture.
std::vector<std::uint8_t> drawingTexels(ResultScene* result) {
    auto* drawing = dynamic_cast<engine::RenderTexture*>(result->getDrawing());
    EXPECT_TRUE(drawing) << "the drawing is a render texture";
    std::unique_ptr<engine::Image> image = drawing ? drawing->newImage() : nullptr;
    return image ? image->data() : std::vector<std::uint8_t>();
}

struct Screen {
    int width, height;
};

class DoodleTwentyTrips : public DoodleRoundTripTest, public ::testing::WithParamInterface<Screen> {};

} // namespace

// A child going back and forth between the result and the doodle: the
// strokes come back texel for texel and stay where they were drawn.
TEST_P(DoodleTwentyTrips, TheDrawingStaysPixelExact) {
    useSurface(GetParam().width, GetParam().height);
    ResultScene* result = enterResult();
    ASSERT_TRUE(result);
    doodle::DoodleScene* doodle = openDoodle(result);
    ASSERT_TRUE(doodle);
    stroke(300, 60, 260);
    stroke(180.5f, 80, 240);
    leaveDoodle(doodle);
    const std::vector<std::uint8_t> first = drawingTexels(result);
    ASSERT_FALSE(first.empty());
    const engine::Vec2 placed = result->getDrawing()->convertToWorldSpace(engine::Vec2(0, 0));
    for (int trip = 2; trip <= 20; ++trip) {
        doodle = openDoodle(result);
        ASSERT_TRUE(doodle) << "trip " << trip;
        leaveDoodle(doodle);
        ASSERT_EQ(running("ResultScene"), result);
    }
    EXPECT_TRUE(drawingTexels(result) == first) << "the strokes' texels changed over 20 round trips";
    const engine::Vec2 now = result->getDrawing()->convertToWorldSpace(engine::Vec2(0, 0));
    EXPECT_EQ(now, placed) << "the drawing moved";
}

INSTANTIATE_TEST_SUITE_P(PhoneAndTablet, DoodleTwentyTrips, ::testing::Values(Screen{480, 800}, Screen{768, 1024}),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });
