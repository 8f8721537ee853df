// Render textures, colour layers, transitions, screenshots and the lost context.

#include "../render/GLTestSupport.hpp"

#include "engine/nodes/LayerColor.hpp"
#include "engine/nodes/RenderFrame.hpp"
#include "engine/nodes/RenderTargetPool.hpp"
#include "engine/nodes/RenderTexture.hpp"
#include "engine/nodes/Sprite.hpp"
#include "engine/nodes/TransitionCrossFade.hpp"
#include "engine/nodes/TransitionFade.hpp"
#include "engine/render/TextureCache.hpp"
#include "engine/core/scene/Director.hpp"
#include "engine/core/scene/Scene.hpp"
#include "engine/storage/NotificationCenter.hpp"

using namespace engine;
using enginetest::near;

namespace {

class RenderTextureTest : public enginetest::GLTest {
protected:
    // Sets no frame size: tests that run the main loop choose their own before they build a scene.
    void SetUp() override {
        GLTest::SetUp();
        Director::getInstance()->setDesignWidth(320.0f); // the game's; the engine has none
    }
    // The director goes first because its scenes and transitions may still hold pooled targets;
    // purgeUnused can free only those no longer in use. The draw hook is cleared before the base
    // class tears down, so that no later frame is drawn through this test's renderer.
    void TearDown() override {
        Director::getInstance()->end();
        RenderTargetPool::instance().purgeUnused();
        Director::getInstance()->setDrawHook(nullptr);
        TextureCache::instance().removeAllTextures();
        GLTest::TearDown();
    }
    // The layer is given no size of its own, so the scene covers the laid-out box and leaves
    // margins beside it bare. Set the frame size before calling. The scene comes back without a
    // reference for the caller, who must hand it on or hold it.
    Scene* coloredScene(Color4B color) {
        Scene* scene = Scene::create();
        scene->addChild(LayerColor::create(color));
        return scene;
    }
    // A scene that fills the whole surface, margins beside the box included,
    // as the game's backgrounds do.
    Scene* surfaceFillingScene(Color4B color) {
        // The visible area can be larger than the box, with its origin outside it, so the layer
        // needs both the visible size and the visible origin.
        Scene* scene = Scene::create();
        const Director* director = Director::getInstance();
        LayerColor* fill = LayerColor::create(color, director->getVisibleSize().width, director->getVisibleSize().height);
        fill->setPosition(director->getVisibleOrigin());
        scene->addChild(fill);
        return scene;
    }
    // The transition tests below count each pass as a sixtieth of a second: 30 passes are half of
    // a one-second fade.
    void runFrames(int n) {
        for (int i = 0; i < n; ++i) Director::getInstance()->mainLoop();
    }
};

} // namespace

TEST_F(RenderTextureTest, LayerColorFillsItsRectangleAtItsOpacity) {
    LayerColor* layer = LayerColor::create(Color4B(255, 0, 0, 128), 32, 16);
    ASSERT_TRUE(layer);
    EXPECT_STREQ(layer->className(), "LayerColor");
    // A colour layer is placed by its lower-left corner: this one covers x 8..40 and y 8..24.
    // pixel() counts rows from the bottom, so (20, 12) is inside and (20, 30) above it.
    layer->setPosition(8, 8);
    renderer().clear(Color4F(0, 0, 1, 1));
    layer->visit(renderer(), AffineTransform::identity());
    renderer().flush();
    // Red at 128 / 255 over blue leaves 255 - 128 = 127 of the blue.
    EXPECT_TRUE(near(pixel(20, 12), Color4B(128, 0, 127, 255)));
    EXPECT_TRUE(near(pixel(20, 30), Color4B(0, 0, 255, 255)));
    // No clear in between: at full opacity the second drawing has to hide the first completely.
    layer->setColor(Color3B(0, 255, 0));
    layer->setOpacity(255);
    layer->visit(renderer(), AffineTransform::identity());
    renderer().flush();
    EXPECT_TRUE(near(pixel(20, 12), Color4B(0, 255, 0, 255)));
}

TEST_F(RenderTextureTest, DrawnIntoInDevicePixelsAndReadBackUpright) {
    // 16 x 16 points at 2 pixels per point.
    RenderTexture* canvas = RenderTexture::create(16, 16, 2.0f);
    ASSERT_TRUE(canvas);
    EXPECT_EQ(canvas->pixelsWide(), 32);
    EXPECT_EQ(canvas->newImage()->pixelAt(3, 3), Color4B(0, 0, 0, 0)) << "a new render texture is empty";
    LayerColor* top = LayerColor::create(Color4B(255, 0, 0, 255), 16, 4);
    top->setPosition(0, 12); // the top 4 points, drawn with its own transform
    // Between beginWithClear and end the renderer draws into the canvas instead of the window. The
    // node is visited with the identity transform, so its points are the canvas's own, from the
    // lower-left corner.
    canvas->beginWithClear(0, 0, 1, 1);
    top->visit(renderer(), AffineTransform::identity());
    canvas->end();

    std::unique_ptr<Image> image = canvas->newImage();
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width(), 32);
    // The band is 4 points high, 8 pixel rows at this density. In the image these are rows 0 to 7,
    // as images start at the top.
    EXPECT_TRUE(near(image->pixelAt(10, 2), Color4B(255, 0, 0, 255))) << "top rows first";
    EXPECT_TRUE(near(image->pixelAt(10, 30), Color4B(0, 0, 255, 255)));

    // Shown through its sprite, centred on its position, upright.
    canvas->setPosition(32, 32);
    canvas->setScale(2.0f); // 32 x 32 points on screen
    renderer().clear(Color4F(0, 0, 0, 0));
    canvas->visit(renderer(), AffineTransform::identity());
    renderer().flush();
    // Scaled by 2, the canvas covers 16..48 in both directions and the red band y 40..48; (32, 44)
    // is in the middle of that band. A canvas shown upside down would swap these two colours.
    EXPECT_TRUE(near(pixel(32, 44), Color4B(255, 0, 0, 255)));
    EXPECT_TRUE(near(pixel(32, 20), Color4B(0, 0, 255, 255)));
    EXPECT_TRUE(near(pixel(5, 5), Color4B(0, 0, 0, 0)));

    ASSERT_TRUE(canvas->saveToFile(path("canvas.png")));
    Image saved;
    ASSERT_TRUE(saved.initWithImageFile(path("canvas.png")));
    // The canvas is opaque, and the file as saved here carries no alpha channel.
    EXPECT_FALSE(saved.hasAlpha());
    EXPECT_TRUE(near(saved.pixelAt(10, 2), Color4B(255, 0, 0, 255)));
}

TEST_F(RenderTextureTest, ClearAndEraseInsideARenderTexture) {
    RenderTexture* canvas = RenderTexture::create(8, 8, 1.0f);
    ASSERT_TRUE(canvas);
    // Half as wide as the canvas and left at the origin, so it wipes x 0..4 and leaves the rest as
    // the control.
    LayerColor* eraser = LayerColor::create(Color4B(255, 255, 255, 255), 4, 8);
    eraser->setBlendFunc(BlendFunc::erase());
    canvas->beginWithClear(0, 1, 0, 1);
    eraser->visit(renderer(), AffineTransform::identity());
    canvas->end();
    std::unique_ptr<Image> image = canvas->newImage();
    // Erasing takes colour and alpha alike; with premultiplied colours, a pixel of alpha 0 must
    // not keep any colour.
    EXPECT_TRUE(near(image->pixelAt(1, 4), Color4B(0, 0, 0, 0)));
    EXPECT_TRUE(near(image->pixelAt(6, 4), Color4B(0, 255, 0, 255)));
    // Works on its own, outside a begin and end pair, and replaces all that was drawn before.
    canvas->clear(1, 0, 0, 0.5f);
    EXPECT_TRUE(near(canvas->newImage()->pixelAt(1, 4), Color4B(128, 0, 0, 128)))
        << "clear colours are premultiplied like everything else";
    EXPECT_EQ(RenderTexture::create(0, 8, 1.0f), nullptr);
}

// Follows one render texture and one file picture through a pause and a lost context. A file can
// be loaded again, but drawn content exists only in the GL texture, so it must be copied to memory
// before the context goes.
TEST_F(RenderTextureTest, ContentAndTexturesSurviveALostContext) {
    writePng("pic.png", 4, 4, [](int, int) { return Color4B(255, 255, 0, 255); });
    Sprite* sprite = Sprite::create("pic.png");
    ASSERT_TRUE(sprite);
    // Both objects are held by the test, so they last through the recovery whatever becomes of the
    // autorelease pool.
    RefPtr<Sprite> keep = sprite;
    RefPtr<RenderTexture> canvas = RenderTexture::create(16, 16, 1.0f);
    LayerColor* mark = LayerColor::create(Color4B(0, 0, 255, 255), 8, 16);
    canvas->beginWithClear(1, 0, 0, 1);
    mark->visit(renderer(), AffineTransform::identity());
    canvas->end();

    EXPECT_FALSE(canvas->isKeptCopyCurrent()) << "drawing reads nothing back";
    // The pause: the copies are taken while the context still lives.
    EXPECT_EQ(RenderTexture::keepContentsForContextLoss(), 1);
    EXPECT_TRUE(canvas->isKeptCopyCurrent());
    EXPECT_EQ(RenderTexture::keepContentsForContextLoss(), 0) << "an unchanged copy is not read again";

    bool told = false;
    // The callback writes to a local by reference, so the observer is removed again before the
    // test ends.
    RefPtr<Node> observer = Node::create();
    NotificationCenter::instance().addObserver(observer.get(), [&told](Ref*) { told = true; },
                                               RenderFrame::kComeToForeground);
    // The order matters: the old context must be gone, the new one there, and only then can
    // recoverLostContext rebuild the GL objects.
    context().destroyContext();
    ASSERT_TRUE(context().recreate());
    ASSERT_TRUE(RenderFrame::recoverLostContext(renderer()));
    NotificationCenter::instance().removeAllObservers(observer.get());
    EXPECT_TRUE(told);
    // Sets up the window target in the new context before anything is drawn to it.
    useWindow(kWidth, kHeight, 1.0f);

    renderer().clear(Color4F(0, 0, 0, 0));
    // Puts the canvas over x 0..16, with the blue mark on its left half and red on its right. The
    // 4-pixel picture, scaled by 4, covers 32..48 around (40, 40).
    canvas->setPosition(8, 8);
    canvas->visit(renderer(), AffineTransform::identity());
    sprite->setPosition(40, 40);
    sprite->setScale(4);
    sprite->visit(renderer(), AffineTransform::identity());
    renderer().flush();
    EXPECT_TRUE(near(pixel(3, 8), Color4B(0, 0, 255, 255))) << "render texture content is back";
    EXPECT_TRUE(near(pixel(12, 8), Color4B(255, 0, 0, 255)));
    EXPECT_TRUE(near(pixel(40, 40), Color4B(255, 255, 0, 255))) << "file texture is back";

    // The render texture can still be drawn into in the new context.
    canvas->beginWithClear(0, 1, 0, 1);
    canvas->end();
    EXPECT_TRUE(near(canvas->newImage()->pixelAt(3, 3), Color4B(0, 255, 0, 255)));
}

TEST_F(RenderTextureTest, CrossFadeHalfWayThenTheOldSceneIsGone) {
    Director* director = Director::getInstance();
    director->setFrameSize(kWidth, kHeight); // 320 x 320 points on 64 x 64 pixels
    // Ties the main loop to this test's renderer and context; the frames run below then reach the
    // pixels that are read back.
    RenderFrame::install(*director, renderer(), context());
    RefPtr<Scene> red = coloredScene(Color4B(255, 0, 0, 255));
    director->runWithScene(red);
    runFrames(2);
    EXPECT_TRUE(near(pixel(32, 32), Color4B(255, 0, 0, 255)));

    RefPtr<Scene> blue = coloredScene(Color4B(0, 0, 255, 255));
    TransitionCrossFade* fade = TransitionCrossFade::create(1.0f, blue);
    ASSERT_TRUE(fade);
    // Holds the transition so that its progress can still be read through the raw pointer.
    RefPtr<Scene> transition = fade;
    director->replaceScene(fade);
    runFrames(1); // the transition starts
    EXPECT_TRUE(director->getRunningScene()->isTransition());
    runFrames(30);
    // The first frame only starts the fade, so 30 more of 60 give 0.5. The slack is a little over
    // one frame, 1 / 60 being about 0.017.
    EXPECT_NEAR(fade->progress(), 0.5f, 0.02f);
    EXPECT_TRUE(near(pixel(32, 32), Color4B(128, 0, 127, 255), 6));

    // Makes 62 frames after the start, two more than the fade needs.
    runFrames(32);
    EXPECT_EQ(director->getRunningScene(), blue.get());
    EXPECT_FALSE(red->isRunning());
    // The test still holds the transition too, so a count of 1 also shows that the finished
    // transition has let go of the scene it left.
    EXPECT_EQ(red->referenceCount(), 1u) << "only this test still holds the old scene";
    EXPECT_TRUE(near(pixel(32, 32), Color4B(0, 0, 255, 255)));
}

namespace {

// A colour layer that counts how often it is drawn.
class CountedLayer : public LayerColor {
public:
    // Has a factory of its own because the inherited one would make a plain LayerColor. A failed
    // init is deleted here; otherwise the autorelease pool takes the layer over, and the cast
    // restores the type that autorelease does not keep.
    static CountedLayer* create(Color4B color) {
        auto* layer = new CountedLayer();
        if (layer->initWithColor(color)) return static_cast<CountedLayer*>(layer->autorelease());
        delete layer;
        return nullptr;
    }
    // Counts the visit itself, whatever target it draws into, so a drawing into a snapshot counts
    // like one to the window.
    void visit(Renderer& renderer, const AffineTransform& parentWorld) override {
        ++visits;
        LayerColor::visit(renderer, parentWorld);
    }
    int visits = 0;
};

} // namespace

TEST_F(RenderTextureTest, CrossFadeDrawsTheLeavingSceneOnceAndBlendsAsOnePicture) {
    Director* director = Director::getInstance();
    director->setFrameSize(kWidth, kHeight);
    RenderFrame::install(*director, renderer(), context());
    RefPtr<Scene> red = Scene::create();
    // Held separately so that the counter can be read whatever happens to the scene.
    RefPtr<CountedLayer> leaving = CountedLayer::create(Color4B(255, 0, 0, 255));
    red->addChild(leaving.get());
    director->runWithScene(red);
    runFrames(2);
    // The arriving scene leaves the left half bare and is half transparent on the right.
    RefPtr<Scene> arriving = Scene::create();
    // Covers the right half of the 320-point width, from x 160 on. Of the pixels checked, 16 lies
    // left of the middle and 48 right of it.
    LayerColor* veil = LayerColor::create(Color4B(0, 0, 255, 128), 160, 320);
    veil->setPosition(160, 0);
    arriving->addChild(veil);
    director->replaceScene(TransitionCrossFade::create(1.0f, arriving));
    // The two frames already run have drawn the layer too, so only the difference from here on
    // belongs to the fade.
    const int before = leaving->visits;
    runFrames(1 + 30);
    EXPECT_EQ(leaving->visits - before, 1) << "drawn into the snapshot once, on the first frame";
    EXPECT_TRUE(near(pixel(16, 32), Color4B(255, 0, 0, 255))) << "where the arriving scene is bare the old one stays";
    // The veil at half its opacity over red: blue 128 x 0.5, red 255 x (1 - 0.5 x 128 / 255).
    EXPECT_TRUE(near(pixel(48, 32), Color4B(191, 0, 64, 255), 4));
    runFrames(32);
    EXPECT_FALSE(director->getRunningScene()->isTransition());
    EXPECT_TRUE(near(pixel(48, 32), Color4B(0, 0, 128, 255), 2)) << "the veil alone over the cleared window";
}

TEST_F(RenderTextureTest, CrossFadeBetweenOpaqueScenesCostsTheArrivingSceneAndOneScreen) {
    Director* director = Director::getInstance();
    director->setFrameSize(kWidth, kHeight);
    RenderFrame::install(*director, renderer(), context());
    // Both scenes fill the whole surface, so each one drawn adds exactly one screen to the
    // overdraw figure.
    director->runWithScene(surfaceFillingScene(Color4B(255, 0, 0, 255)));
    runFrames(2);
    director->replaceScene(TransitionCrossFade::create(0.5f, surfaceFillingScene(Color4B(0, 0, 255, 255))));
    runFrames(1);
    // The figure is in screens: one for the scene drawn into the snapshot, one for the snapshot
    // drawn to the window.
    EXPECT_NEAR(renderer().overdrawLastFrame(), 2.0, 0.01) << "the leaving scene into the snapshot, the snapshot shown";
    EXPECT_TRUE(near(pixel(32, 32), Color4B(255, 0, 0, 255))) << "as the child saw it a frame ago";
    runFrames(1);
    // With margins beside the box the cover is cut to whole pixels of the
    // fitted surface, which can leave a few columns of the first snapshot.
    EXPECT_NEAR(renderer().overdrawLastFrame(), 2.0, 0.07) << "the arriving scene hides the first snapshot; the faded one";
    // One snapshot serves the whole fade; a second target here would mean that the fade took a new
    // one on a later frame.
    EXPECT_EQ(RenderTargetPool::instance().size(), 1u);
    // Together with the two frames before, this passes the 30 frames that half a second takes.
    runFrames(30);
    EXPECT_FALSE(director->getRunningScene()->isTransition());
    // A target stays through kIdleFrames idle frames and goes on the next, hence the extra one.
    runFrames(1 + RenderTargetPool::kIdleFrames);
    EXPECT_EQ(RenderTargetPool::instance().size(), 0u) << "the snapshot went back to the pool and, left idle, was freed";
}

TEST_F(RenderTextureTest, PoolLendsATargetToOneUserAtATimeAndFreesItWhenLeftIdle) {
    RenderTargetPool& pool = RenderTargetPool::instance();
    RefPtr<RenderTexture> a = pool.acquire(32, 16, 2.0f);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->pixelsWide(), 64);
    RefPtr<RenderTexture> b = pool.acquire(32, 16, 2.0f);
    EXPECT_NE(a.get(), b.get()) << "a target in use is not lent twice";
    // Kept only to compare addresses. The pool still owns the target after the reference below is
    // dropped.
    RenderTexture* first = a.get();
    a.reset();
    // References waiting in the autorelease pool would also keep the target in use, so they are
    // drained before it is asked for again.
    AutoreleasePool::current().drain();
    EXPECT_EQ(pool.acquire(32, 16, 2.0f).get(), first) << "taken back and lent again";
    // At 1 pixel per point this is 32 x 16 pixels, not 64 x 32, so the idle target does not fit
    // and a third one is made.
    EXPECT_NE(pool.acquire(32, 16, 1.0f).get(), first) << "another pixel size is another target";
    AutoreleasePool::current().drain();
    b.reset();
    // The three are the first target, the one held by b, and the one at single density.
    EXPECT_EQ(pool.idleCount(), 3u);
    // Being idle for exactly kIdleFrames is still allowed; the single call after the loop goes
    // past the limit and frees all three.
    for (int i = 0; i < RenderTargetPool::kIdleFrames; ++i) pool.frameDrawn();
    EXPECT_EQ(pool.idleCount(), 3u);
    pool.frameDrawn();
    EXPECT_EQ(pool.size(), 0u) << "idle past its frames: freed";
}

// The fade has two halves of 30 frames each: the colour grows over the old scene, then shrinks
// over the new one. At a quarter, green at half strength over red gives about (128, 127, 0); at
// the middle neither scene shows, so they can be exchanged unseen.
TEST_F(RenderTextureTest, FadeThroughAColour) {
    Director* director = Director::getInstance();
    director->setFrameSize(kWidth, kHeight);
    RenderFrame::install(*director, renderer(), context());
    director->runWithScene(coloredScene(Color4B(255, 0, 0, 255)));
    runFrames(2);
    TransitionFade* fade = TransitionFade::create(1.0f, coloredScene(Color4B(0, 0, 255, 255)), Color3B(0, 255, 0));
    director->replaceScene(fade);
    runFrames(1 + 15); // a quarter: half-way to the colour over the old scene
    EXPECT_TRUE(near(pixel(32, 32), Color4B(128, 127, 0, 255), 6));
    runFrames(15); // half: all colour
    EXPECT_TRUE(near(pixel(32, 32), Color4B(0, 255, 0, 255), 6));
    runFrames(15); // three quarters: half-way back to the new scene
    EXPECT_TRUE(near(pixel(32, 32), Color4B(0, 127, 128, 255), 6));
    // Ends 65 frames after the start, past the 60 of the fade.
    runFrames(20);
    EXPECT_FALSE(director->getRunningScene()->isTransition());
    EXPECT_TRUE(near(pixel(32, 32), Color4B(0, 0, 255, 255)));
}

TEST_F(RenderTextureTest, ScreenshotIsWhatTheWindowShows) {
    Director* director = Director::getInstance();
    director->setFrameSize(kWidth, kHeight);
    RenderFrame::install(*director, renderer(), context());
    Scene* scene = coloredScene(Color4B(0, 0, 255, 255));
    // A square surface is wider than the widest shape laid out: the box is
    // 320 x 426.7 points (48 x 64 pixels) with 8-pixel margins left and right.
    LayerColor* corner = LayerColor::create(Color4B(255, 255, 0, 255), 160, 213.3f);
    corner->setPosition(0, 213.3f); // the box's top-left quarter
    scene->addChild(corner);
    director->runWithScene(scene);
    runFrames(1);
    const std::string file = path("shot.png");
    // Saves to a file and reads it back, so the checks cover the reading of the window, the row
    // order and the written picture together.
    ASSERT_TRUE(RenderFrame::saveScreenshot(*director, renderer(), file));
    Image shot;
    ASSERT_TRUE(shot.initWithImageFile(file));
    EXPECT_EQ(shot.width(), kWidth);
    EXPECT_EQ(shot.height(), kHeight);
    EXPECT_FALSE(shot.hasAlpha());
    // In pixels the box is x 8..56 and the yellow quarter x 8..32, rows 0..32. So (10, 10) is
    // yellow, (50, 50) is in the blue part, and x 2 is in the left margin. A flipped shot would
    // show blue at (10, 10).
    EXPECT_TRUE(near(shot.pixelAt(10, 10), Color4B(255, 255, 0, 255)));
    EXPECT_TRUE(near(shot.pixelAt(50, 50), Color4B(0, 0, 255, 255)));
    EXPECT_TRUE(near(shot.pixelAt(2, 30), Color4B(0, 0, 0, 255))) << "the margin is in the shot, as the window shows it";
}
