// Doodle scene: set-up and layout, the round trip with its delegate, tool buttons, menus over the canvas, the back key.
#include "DoodleSceneSupport.hpp"

#include "game/doodle/brushes/Eraser.hpp"
#include "game/doodle/brushes/NormalPen.hpp"
#include "game/doodle/brushes/Stamp.hpp"
#include "game/doodle/menus/pens/DrawPensMenu.hpp"
#include "game/doodle/menus/stamps/DrawStampsMenu.hpp"

#include <algorithm>
#include <memory>

namespace doodletest {
namespace {

using engine::Color4B;
using engine::Vec2;
using namespace doodle;

// Drives the doodle scene with touches, key events and frames, then reads the canvas texture, the
// window and the delegate's counters. The picture node travels from the delegate into the doodle
// scene and returns, together with the drawing, through didDoodleFinish. Tests that use bar(),
// canvasAt() or m_doodle must call open() first, since that sets the pointer. Pushes and pops are
// applied by a later frame, so frames(1) runs before the running scene is looked at.
const Color4B kRed(196, 0, 0, 255);
// Colour of the picture the delegate lends. kRed is the colour the pen has when the scene opens,
// so a red pixel means paint and a blue one means bare background.
const Color4B kBlue(0, 0, 255, 255);

TEST_F(DoodleSceneTest, BuildsTheCanvasBelowTheTopBarOverTheLentPicture) {
    open();
    EXPECT_TRUE(has(m_calls, "showLoadingIndicator"));
    EXPECT_TRUE(has(m_calls, "hideLoadingIndicator"));
    EXPECT_EQ(m_delegate->backgroundCalls, 1);
    EXPECT_EQ(m_delegate->coverCalls, 1);
    // The bar takes the top 97 of 480 points. The canvas gets the remaining 383 and is centred in
    // them, 383 / 2 = 191.5, and the picture is moved to the same centre.
    EXPECT_EQ(bar()->getPosition(), Vec2(0, 480 - 97));
    // Back to front the order is picture 1, canvas 2, bar 3. The 480-point picture reaches up to
    // 191.5 + 240 = 431.5, so the bar has to lie above it.
    EXPECT_EQ(bar()->getZOrder(), 3);
    DrawPenCanvas* canvas = m_doodle->getDrawPenCanvas();
    EXPECT_EQ(canvas->getContentSize(), engine::Size(320, 383));
    EXPECT_EQ(canvas->getPosition(), Vec2(160, 191.5f));
    EXPECT_EQ(canvas->getZOrder(), 2);
    EXPECT_EQ(m_delegate->picture()->getParent(), m_doodle);
    EXPECT_EQ(m_delegate->picture()->getZOrder(), 1);
    EXPECT_EQ(m_delegate->picture()->getPosition(), Vec2(160, 191.5f));
    EXPECT_EQ(bar()->getSelectedButtonType(), DrawTopBar::kSelectedPen);
    auto* pen = dynamic_cast<NormalPen*>(canvas->getBrush());
    ASSERT_TRUE(pen);
    EXPECT_EQ(pen->getColor(), engine::Color3B(196, 0, 0));
    EXPECT_FLOAT_EQ(pen->getScale(), 1.0f);
    EXPECT_EQ(m_doodle->getPenData().lightPenScale, 0.5f);
}

TEST_F(DoodleSceneTest, RoundTripHandsTheDrawingBackAndPaintsItInOnTheNextVisit) {
    open();
    // The canvas starts at the window's lower left corner, so at content scale 1 the touch point
    // (100, 100) is also pixel (100, 100) of the canvas texture and of the returned drawing.
    stroke({{60, 100}, {160, 100}});
    const engine::Size canvas = m_doodle->canvasSize(); // the doodle scene is gone once popped
    tapNode(bar()->getBackButton());
    frames(1);
    EXPECT_EQ(director()->getRunningScene(), m_delegate->scene()) << "popped back to the result scene";
    ASSERT_EQ(m_delegate->finishCalls, 1);
    // The delegate adds the drawing to its own scene inside the callback, so the node has to
    // arrive detached from the canvas.
    EXPECT_TRUE(m_delegate->finishedWithParentless);
    engine::RenderTexture* drawing = m_delegate->drawing();
    ASSERT_TRUE(drawing);
    // The drawing is the canvas's own size (the window under the top bar), texel for texel.
    EXPECT_EQ(drawing->getContentSize(), canvas);
    EXPECT_EQ(drawing->getContentSize(), engine::Size(320, 383));
    EXPECT_TRUE(near(pixelOf(drawing, 100, 100), kRed, 4));
    EXPECT_EQ(pixelOf(drawing, 100, 300).a, 0) << "transparent where nothing was drawn";
    EXPECT_EQ(m_delegate->picture()->getParent(), m_delegate->scene());

    open();
    // The counter runs over both visits: the first call returned null because no drawing existed
    // yet, the second returned the kept render texture.
    EXPECT_EQ(m_delegate->coverCalls, 2);
    EXPECT_TRUE(near(canvasAt(100, 100), kRed, 4)) << "the earlier strokes at the same place";
    tapNode(bar()->getEraserButton());
    // A one-point stroke erases around (100, 100) only. The red row runs from x 60 to 160, so
    // (150, 100) stays painted for the comparison below.
    stroke({{100, 100}, {101, 100}});
    EXPECT_EQ(canvasAt(100, 100).a, 0);
    // canvasAt() reads the texture directly, but screenPixel() reads the window, which shows the
    // erased spot only after a new frame.
    frames(1);
    EXPECT_TRUE(near(screenPixel(100, 100), kBlue, 4)) << "erasing reveals the background";
    EXPECT_TRUE(near(screenPixel(150, 100), kRed, 4));
    screenshot("doodle-second-visit");
}

TEST_F(DoodleSceneTest, EraserButtonSelectsTheEraserAtScaleThree) {
    open();
    tapNode(bar()->getEraserButton());
    EXPECT_EQ(bar()->getSelectedButtonType(), DrawTopBar::kSelectedEraser);
    EXPECT_EQ(m_doodle->getSelectedButtonType(), DrawTopBar::kSelectedEraser);
    auto* eraser = dynamic_cast<Eraser*>(m_doodle->getDrawPenCanvas()->getBrush());
    ASSERT_TRUE(eraser);
    EXPECT_FLOAT_EQ(eraser->getScale(), 3.0f);
    EXPECT_FLOAT_EQ(m_doodle->getEraserScale(), 3.0f);
}

TEST_F(DoodleSceneTest, OpenMenuBlocksTheCanvasAndTheBarButTheCanvasKeepsErasingUntilItCloses) {
    open();
    // Starting from the eraser makes the bar's tool and the canvas's brush differ while the pens
    // menu is open.
    tapNode(bar()->getEraserButton());
    press(bar()->getPenButton());
    ASSERT_TRUE(m_doodle->getOpenPopLayer());
    EXPECT_EQ(m_doodle->getOpenPopLayer()->getZOrder(), 9999);
    EXPECT_EQ(bar()->getSelectedButtonType(), DrawTopBar::kSelectedPen) << "the bar switches at once";
    EXPECT_TRUE(dynamic_cast<Eraser*>(m_doodle->getDrawPenCanvas()->getBrush())) << "the canvas does not";
    stroke({{20, 20}, {60, 20}});
    EXPECT_EQ(canvasAt(40, 20).a, 0) << "the canvas heard a touch through the pop-up";
    tapNode(bar()->getEraserButton());
    EXPECT_EQ(bar()->getSelectedButtonType(), DrawTopBar::kSelectedPen) << "the bar heard a touch through the pop-up";

    auto* menu = dynamic_cast<DrawPensMenu*>(m_doodle->getOpenPopLayer()->getSubNode());
    ASSERT_TRUE(menu);
    tapNode(menu->getCloseButton());
    EXPECT_EQ(m_doodle->getOpenPopLayer(), nullptr);
    // Closing the menu is what hands the pen to the canvas; until then it kept the eraser.
    EXPECT_TRUE(dynamic_cast<NormalPen*>(m_doodle->getDrawPenCanvas()->getBrush()));
    // The scene lets go of the pop-up at the tap, while the layer gets 30 frames to take itself
    // out of the tree before it is searched for.
    seconds(0.5);
    EXPECT_EQ(findByClass(m_doodle, "DropDownPopLayer"), nullptr) << "the pop-up removed itself";
    stroke({{20, 20}, {60, 20}});
    EXPECT_TRUE(near(canvasAt(40, 20), kRed, 4));
}

TEST_F(DoodleSceneTest, BackKeyClosesAnOpenMenuAndOtherwiseLeavesLikeTheBackButton) {
    open();
    press(bar()->getStampButton());
    ASSERT_TRUE(m_doodle->getOpenPopLayer());
    director()->handleKeyBack();
    EXPECT_EQ(m_doodle->getOpenPopLayer(), nullptr) << "the menu heard the key";
    seconds(0.5);
    EXPECT_EQ(m_delegate->finishCalls, 0);
    EXPECT_NE(director()->getRunningScene(), m_delegate->scene()) << "the doodle scene stays";
    // Closing by key applies the chosen tool just as the close button does.
    EXPECT_TRUE(dynamic_cast<Stamp*>(m_doodle->getDrawPenCanvas()->getBrush()));

    director()->handleKeyBack();
    director()->handleKeyBack(); // a second press before the pop is applied changes nothing
    frames(1);
    EXPECT_EQ(m_delegate->finishCalls, 1);
    EXPECT_EQ(director()->getRunningScene(), m_delegate->scene());
    // Only the result scene is left, so two presses popped one scene and did not touch the one
    // below.
    EXPECT_EQ(director()->getSceneStack().size(), 1u);
    EXPECT_TRUE(m_delegate->drawing());
}

TEST_F(DoodleSceneTest, WithoutADelegateTheSceneStillWorks) {
    director()->pushScene(DoodleScene::scene(nullptr));
    frames(1);
    // open() would pass m_delegate, so the scene is looked up by hand. m_doodle stays null here,
    // which rules out bar() and canvasAt().
    auto* doodle = dynamic_cast<DoodleScene*>(findByClass(director()->getRunningScene(), "DoodleScene"));
    ASSERT_TRUE(doodle);
    EXPECT_EQ(doodle->getBackgroundNode(), nullptr);
    director()->handleKeyBack();
    frames(1);
    EXPECT_EQ(director()->getRunningScene(), m_delegate->scene());
}

TEST_F(DoodleSceneTest, ADelegateDestroyedMeanwhileIsNotCalledAndTheSceneStillLeaves) {
    expectLog("the scene that lent the picture is gone");
    // A second delegate, apart from m_delegate, whose scene keeps running below. This one can be
    // destroyed while the doodle scene is open.
    auto lender = std::make_unique<TestDelegate>();
    director()->pushScene(DoodleScene::scene(lender.get()));
    frames(1);
    auto* doodle = dynamic_cast<DoodleScene*>(findByClass(director()->getRunningScene(), "DoodleScene"));
    ASSERT_TRUE(doodle);
    // Has to be compared before forget(), after which picture() returns null.
    ASSERT_EQ(doodle->getBackgroundNode(), lender->picture());
    lender->forget();
    lender.reset();
    // The doodle scene watches the delegate's life, so its pointer turns null by itself and the
    // back key finds nobody to call.
    EXPECT_EQ(doodle->getDrawDelegate(), nullptr);
    director()->handleKeyBack();
    frames(1);
    EXPECT_EQ(director()->getRunningScene(), m_delegate->scene());
    EXPECT_EQ(m_delegate->finishCalls, 0);
    EXPECT_NE(std::find(m_log.begin(), m_log.end(),
                        "DOODLE: the scene that lent the picture is gone; the drawing is dropped"),
              m_log.end());
}

} // namespace
TEST_F(DoodleSceneTest, TheDrawingIsPixelIdenticalAfterAPauseAndAfterAPauseWithALostContext) {
    open();
    stroke({{60, 100}, {160, 160}});
    tapNode(bar()->getEraserButton());
    // The erased line crosses the slanted stroke, which is at y 100 + 40 * 0.6 = 124 where x is
    // 100. The picture to restore thus holds both paint and a hole.
    stroke({{100, 120}, {110, 130}});
    frames(1);
    auto screen = [this] {
        std::vector<std::uint8_t> pixels;
        EXPECT_TRUE(renderer().readPixels(0, 0, renderer().targetPixelWidth(), renderer().targetPixelHeight(), pixels));
        return pixels;
    };
    const std::vector<std::uint8_t> before = screen();
    // What a phone does: the pause reaches the GL thread (the copies are taken), then the context may go.
    for (bool loseContext : {false, true}) {
        SCOPED_TRACE(loseContext);
        // The plain pause must report at least 1. The second pass also accepts 0, yet the pixels
        // are still compared after the context is gone.
        EXPECT_GE(engine::RenderTexture::keepContentsForContextLoss(), loseContext ? 0 : 1);
        if (loseContext) {
            // The order matters: the new context must exist before the engine recovers its
            // resources, and the surface is set up again before the next frame draws.
            context().destroyContext();
            ASSERT_TRUE(context().recreate());
            ASSERT_TRUE(engine::RenderFrame::recoverLostContext(renderer()));
            useSurface(320, 480);
        }
        // The comparison reads the window, so the restored textures have to be drawn to it first.
        frames(1);
        EXPECT_TRUE(screen() == before) << "every pixel of the drawing is back";
    }
}

} // namespace doodletest
