// The result scene as the doodle scene's delegate: lending the picture, taking it back with the drawing.

#include "ResultSceneSupport.hpp"

#include "engine/nodes/RenderTexture.hpp"
#include "game/toolkit/BackgroundLayer.hpp"
#include "game/toolkit/ScreenLayout.hpp"

#include <filesystem>

namespace {

/// Borrows the way the doodle scene's contract says: the lent node is
/// detached with clean-up and becomes a child of the borrowing layer.
class DelegateTest : public gametest::ResultTest {
  protected:
    /// A window-sized drawing, transparent but for a blue square of 40 points at its centre.
    static engine::RenderTexture* drawing() {
        // The size is cut to whole points, and the square's corner lies 20 points left of and
        // below the middle. In a window 320 points wide the square runs from 140 to 180, so the
        // middle of the drawing falls well inside it.
        const engine::Size win = director()->getWinSize();
        engine::RenderTexture* cover = engine::RenderTexture::create(std::floor(win.width), std::floor(win.height));
        // The square is never added to a parent; this handle holds it while it is painted.
        engine::RefPtr<engine::LayerColor> square =
            engine::LayerColor::create(engine::Color4B(0, 0, 255, 255), 40, 40);
        square->setPosition(std::floor(win.width) / 2 - 20, std::floor(win.height) / 2 - 20);
        // Clearing with zero alpha lets the patient and the room show wherever the square does not
        // reach, which the pixel checks on the captured pictures depend on.
        cover->beginWithClear(0, 0, 0, 0);
        square->visit(*engine::Renderer::current(), engine::AffineTransform::identity());
        cover->end();
        // Callers store the returned texture in a RefPtr straight away, before running another
        // frame, and so keep their own hold on it whatever the scene does.
        return cover;
    }
    /// Pushes a scene whose layer takes the lent picture; returns that layer.
    engine::Layer* borrow(ResultScene* result) {
        engine::Scene* doodle = engine::Scene::create();
        engine::Layer* layer = engine::Layer::create();
        doodle->addChild(layer);
        // Nothing in this helper moves the background layer; the result scene has to put it into
        // the lent picture by itself.
        engine::Node* picture = result->backgroundNode(nullptr);
        // An ASSERT macro cannot be used in a function that returns a value, so a wrong picture is
        // only recorded here and the null check below guards the use.
        EXPECT_EQ(picture, result->getPictureNode());
        if (picture) {
            // A node has one parent at a time, so the picture must leave the result's layer before
            // the borrowing layer takes it.
            picture->removeFromParentAndCleanup(true);
            layer->addChild(picture, 1);
        }
        director()->pushScene(doodle);
        frames(1);
        return layer;
    }
    /// Hands the picture and `cover` back and pops, as the doodle scene's back button does.
    void giveBack(ResultScene* result, engine::Node* cover) {
        // The hand-back comes before the pop, while the borrowing layer still holds the picture.
        // Popping without this call is a separate case with its own test.
        result->didDoodleFinish(result->getPictureNode(), cover);
        director()->popScene();
        frames(1);
    }
};

} // namespace

TEST_F(DelegateTest, LendingMovesTheBackgroundBehindTheFigureInsideThePicture) {
    engine::Node* figure = carryFigure();
    ResultScene* result = enterResult();
    ASSERT_TRUE(result && result->getBackgroundLayer());
    EXPECT_EQ(result->coverDoodleNode(nullptr), nullptr) << "no drawing before the first doodle";
    engine::Layer* layer = borrow(result);
    engine::Node* picture = result->getPictureNode();
    EXPECT_EQ(picture->getParent(), layer);
    EXPECT_EQ(result->getBackgroundLayer()->getParent(), picture);
    EXPECT_EQ(result->getBackgroundLayer()->getZOrder(), -500);
    EXPECT_EQ(figure->getParent(), picture);
    // Siblings are drawn in list order, so being at the front matters as well as having the low
    // z-order.
    EXPECT_EQ(picture->getChildren().front(), result->getBackgroundLayer()) << "drawn first, behind the patient";
}

TEST_F(DelegateTest, TheDrawingComesBackOverThePatientAndIsCaptured) {
    carryFigure();
    ResultScene* result = enterResult();
    ASSERT_TRUE(result);
    borrow(result);
    engine::RefPtr<engine::RenderTexture> cover = drawing();
    giveBack(result, cover);
    ASSERT_EQ(running("ResultScene"), result);

    engine::Node* picture = result->getPictureNode();
    EXPECT_EQ(picture->getParent(), result->getPictureLayer());
    EXPECT_EQ(picture->getZOrder(), 0);
    EXPECT_EQ(picture->getPosition(), engine::Vec2(160, 240));
    // The loan is undone in two places: the picture goes back to its layer, the background out of
    // the picture to the running scene.
    engine::Node* background = result->getBackgroundLayer();
    EXPECT_EQ(background->getParent(), director()->getRunningScene());
    EXPECT_EQ(background->getZOrder(), -500);
    EXPECT_EQ(director()->getRunningScene()->getChildren().front(), background) << "drawn behind everything";
    EXPECT_EQ(result->getDrawing(), cover.get());
    EXPECT_EQ(cover->getParent(), result->getPictureLayer());
    EXPECT_EQ(cover->getZOrder(), 100);
    EXPECT_EQ(cover->getPosition(), picture->getPosition());
    EXPECT_EQ(result->coverDoodleNode(nullptr), cover.get()) << "the next visit starts from it";

    // Album and e-mail pictures hold the background, the figure and the drawing.
    ASSERT_TRUE(ScreenLayout::saveScreenToFile("background.png", {background}));
    // The first button writes 0.png and the second screen.png; both must be tapped before the loop
    // below reads the files.
    tapCaptureButton(gametest::itemShowing(result->getBottomLayer(), "ui_button_xc.png"));
    tapCaptureButton(gametest::itemShowing(result->getBottomLayer(), "ui_button_yj.png"));
    // Three spots tell the layers apart: the centre is under the blue square, the second is 30
    // points inside the red figure, and (300, 20) is 140 points to the right of the centre, beyond
    // the square's 20.
    const engine::Vec2 centre = pictureToWorld(160, 240);
    const engine::Vec2 figure = pictureToWorld(kFigureCorner.x + 30, kFigureCorner.y + 30);
    const engine::Vec2 corner = pictureToWorld(300, 20);
    // The room is an image without one fixed colour, so its pixel is compared with a picture taken
    // of the background alone.
    const engine::Image bare = readPicture("background.png");
    for (const char* file : {"0.png", "screen.png"}) {
        const engine::Image shot = readPicture(file);
        EXPECT_EQ(pixelUnder(shot, centre), engine::Color4B(0, 0, 255, 255)) << file << ": the drawing";
        EXPECT_EQ(pixelUnder(shot, figure), engine::Color4B(255, 0, 0, 255)) << file << ": the figure";
        EXPECT_EQ(pixelUnder(shot, corner), pixelUnder(bare, corner)) << file << ": the background";
    }
}

TEST_F(DelegateTest, ALaterDrawingReplacesTheEarlierOne) {
    ResultScene* result = enterResult();
    ASSERT_TRUE(result);
    engine::RefPtr<engine::RenderTexture> first = drawing();
    borrow(result);
    giveBack(result, first);
    // The doodle scene takes the earlier drawing away to paint it into the next one.
    borrow(result);
    engine::Node* previous = result->coverDoodleNode(nullptr);
    ASSERT_EQ(previous, first.get());
    previous->removeFromParentAndCleanup(true);
    engine::RefPtr<engine::RenderTexture> second = drawing();
    giveBack(result, second);
    EXPECT_EQ(result->getDrawing(), second.get());
    EXPECT_EQ(first->getParent(), nullptr);
    // Drawings sit at z-order 100 in the picture layer, so counting those children shows whether
    // an old one was left underneath.
    int drawings = 0;
    for (engine::Node* child : result->getPictureLayer()->getChildren())
        drawings += child->getZOrder() == 100 ? 1 : 0;
    EXPECT_EQ(drawings, 1);
    // The one remaining reference is this test's own handle; the raw pointer `previous` does not
    // count.
    EXPECT_EQ(first->referenceCount(), 1u) << "the scene let go of the earlier drawing";
}

TEST_F(DelegateTest, FinishingWithoutAPictureChangesNothing) {
    ResultScene* result = enterResult();
    ASSERT_TRUE(result);
    engine::RefPtr<engine::RenderTexture> cover = drawing();
    // A valid drawing with a null picture: the whole call is ignored, so the drawing is neither
    // kept nor given a parent.
    result->didDoodleFinish(nullptr, cover);
    EXPECT_EQ(result->getDrawing(), nullptr);
    EXPECT_EQ(cover->getParent(), nullptr);
    EXPECT_EQ(result->getPictureNode()->getParent(), result->getPictureLayer());
    EXPECT_EQ(result->getBackgroundLayer()->getParent(), director()->getRunningScene());
    // The background has z-order 0 until it is lent and -500 after a hand-back, so 0 here shows
    // that it was not touched.
    EXPECT_EQ(result->getBackgroundLayer()->getZOrder(), 0);
}

TEST_F(DelegateTest, APictureThatWasNotHandedBackReturnsWhenTheSceneIsShownAgain) {
    engine::Node* figure = carryFigure();
    ResultScene* result = enterResult();
    ASSERT_TRUE(result);
    borrow(result);
    // Popped without didDoodleFinish: the borrowing layer and its children go away.
    director()->popScene();
    // With no hand-back call, the picture can only be restored by the result scene itself as it
    // comes back on.
    frames(2);
    ASSERT_EQ(running("ResultScene"), result);
    EXPECT_EQ(result->getPictureNode()->getParent(), result->getPictureLayer());
    EXPECT_EQ(result->getBackgroundLayer()->getParent(), director()->getRunningScene());
    // Cleaning up the borrowing layer's children must not empty the picture: the figure is still
    // inside it.
    EXPECT_EQ(figure->getParent(), result->getPictureNode());
    EXPECT_EQ(result->getDrawing(), nullptr);
    // A capture draws the restored scene once more; here only the file's existence is checked, not
    // its pixels.
    tapCaptureButton(gametest::itemShowing(result->getBottomLayer(), "ui_button_xc.png"));
    EXPECT_TRUE(std::filesystem::exists(writable() + "0.png"));
}
