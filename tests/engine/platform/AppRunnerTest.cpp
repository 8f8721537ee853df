/*
 * Takes an AppRunner through what a host does to it: first surface, frames, a lost context, pause
 * and return, resize and changed insets. A factory gives the runner a CountingApp, whose launch
 * puts up a red scene and records what it saw; the tests then check its counters, the director's
 * layout and pixels read back from a headless context. A surface has to be created before frames
 * draw anything, and after a context is lost it must be recreated before surfaceCreated is called
 * again. Director, texture cache and notification centre are shared by the whole process, so tests
 * clear what they leave there.
 */
#include "engine/platform/AppRunner.hpp"

#include "engine/assets/FileUtils.hpp"
#include "engine/nodes/LayerColor.hpp"
#include "engine/nodes/TransitionCrossFade.hpp"
#include "engine/render/TextureCache.hpp"
#include "engine/render/HeadlessGLContext.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/core/scene/Director.hpp"
#include "engine/core/scene/Overlay.hpp"
#include "engine/nodes/Sprite.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/core/scene/Scene.hpp"
#include "engine/storage/NotificationCenter.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

using namespace engine;

namespace {

/// Counts the calls a host makes and shows one red full-window layer.
struct CountingApp : Application {
    int launches = 0, backgrounds = 0, foregrounds = 0;
    // Taken during the launch call, so they show what the runner had set up before the application
    // ran.
    Size frameAtLaunch, winAtLaunch;
    // Set to false by a test to make the launch report failure.
    bool launchResult = true;
    float width = 320.0f;

    // The factory sets the width before it hands the application over, so the runner can ask for
    // it ahead of the launch.
    float designWidth() const override { return width; }
    bool applicationDidFinishLaunching() override {
        ++launches;
        frameAtLaunch = Director::getInstance()->getFrameSize();
        winAtLaunch = Director::getInstance()->getWinSize();
        Scene* scene = Scene::create();
        const Size win = Director::getInstance()->getWinSize();
        // Sized to the box as it is at launch and not changed afterwards. When the surface is
        // reshaped later, this layer shows where the old box went.
        scene->addChild(LayerColor::create(Color4B(255, 0, 0, 255), win.width, win.height));
        Director::getInstance()->runWithScene(scene);
        return launchResult;
    }
    void applicationDidEnterBackground() override { ++backgrounds; }
    void applicationWillEnterForeground() override { ++foregrounds; }
};

/// Counts "event_come_to_foreground" notifications.
struct Observer : Ref {
    // Raised by the callback that the test registers, not by the object itself.
    int seen = 0;
};

std::array<std::uint8_t, 4> centrePixel(AppRunner& runner, GLContext& context) {
    std::vector<std::uint8_t> pixel;
    // Drawing may have left another target bound, so the window is bound before the read.
    runner.renderer()->bindWindowTarget();
    runner.renderer()->readPixels(context.pixelWidth() / 2, context.pixelHeight() / 2, 1, 1, pixel);
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

class AppRunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_context = HeadlessGLContext::create(240, 400);
        ASSERT_TRUE(m_context);
    }
    // Runs while the fixture's context still exists, because m_context is destroyed only with the
    // fixture. The scenes can then give up their GL objects in a living context.
    void TearDown() override { Director::getInstance()->end(); }

    std::unique_ptr<HeadlessGLContext> m_context;
    // Not owned: the application belongs to the runner, so this pointer is good only as long as
    // that runner. Each call of the factory replaces it.
    CountingApp* m_app = nullptr;
    AppRunner::Factory factory(float designWidth = 320.0f) {
        return [this, designWidth] {
            auto app = std::make_unique<CountingApp>();
            app->width = designWidth;
            m_app = app.get();
            return app;
        };
    }
};

} // namespace

TEST_F(AppRunnerTest, FirstSurfaceLaunchesWithTheFrameSizeAndFramesDraw) {
    AppRunner runner(factory());
    // Building the runner does not launch; the application is launched by the first surface, whose
    // size it needs.
    EXPECT_FALSE(runner.isLaunched());
    runner.drawFrame(); // nothing to draw yet: no crash
    ASSERT_TRUE(runner.surfaceCreated(*m_context, 240, 400));
    ASSERT_TRUE(m_app);
    EXPECT_EQ(m_app->launches, 1);
    EXPECT_EQ(m_app->frameAtLaunch.width, 240.0f);
    EXPECT_EQ(m_app->frameAtLaunch.height, 400.0f);
    // 240 pixels for 320 points: 0.75 pixels to a point.
    EXPECT_FLOAT_EQ(Director::getInstance()->getContentScaleFactor(), 240.0f / 320.0f);
    runner.setFinishEachFrame(true);
    runner.drawFrame();
    EXPECT_TRUE(runner.lastTiming().drawn);
    EXPECT_GT(runner.lastTiming().drawMs, 0.0);
    // The red layer covers the box, so its colour in the middle shows that the launched scene
    // reached the window.
    EXPECT_EQ(centrePixel(runner, *m_context), (std::array<std::uint8_t, 4>{255, 0, 0, 255}));
}

// The box's width is the application's word alone: the engine has none of its own.
TEST_F(AppRunnerTest, TheApplicationsDesignWidthIsTheWindowAtLaunch) {
    // The box keeps the surface's shape, so its height is the width x 400 / 240: 320 gives 533.3,
    // 400 gives 666.7 and 180 gives 300 points.
    struct Case {
        float width, winHeight;
    };
    // 240 x 400 is 3:5, inside the shapes laid out: the box keeps it.
    const Case cases[] = {{320.0f, 533.333f}, {400.0f, 666.667f}, {180.0f, 300.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        AppRunner runner(factory(c.width));
        ASSERT_TRUE(runner.surfaceCreated(*m_context, 240, 400));
        EXPECT_FLOAT_EQ(m_app->winAtLaunch.width, c.width);
        EXPECT_NEAR(m_app->winAtLaunch.height, c.winHeight, 1e-3f);
        EXPECT_FLOAT_EQ(Director::getInstance()->getContentScaleFactor(), 240.0f / c.width);
        EXPECT_FLOAT_EQ(Director::getInstance()->getDesignWidth(), c.width);
        // Clears the director while this pass's runner is still alive; the next pass launches
        // afresh with another width.
        Director::getInstance()->end();
    }
}

TEST_F(AppRunnerTest, LaterSurfaceRecoversWithoutCallingTheAppAndPostsTheNotification) {
    AppRunner runner(factory());
    ASSERT_TRUE(runner.surfaceCreated(*m_context, 240, 400));
    runner.drawFrame();
    // Created with one reference, which the test gives back by hand at the end, after the observer
    // has been removed from the centre.
    Observer* observer = new Observer();
    NotificationCenter::instance().addObserver(observer, [observer](Ref*) { ++observer->seen; },
                                               "event_come_to_foreground");
    // The host's order after a loss: the old context goes, a new one is made, and the second
    // surfaceCreated finds the application already launched and only restores it.
    m_context->destroyContext();
    ASSERT_TRUE(m_context->recreate());
    EXPECT_TRUE(runner.surfaceCreated(*m_context, 240, 400));
    EXPECT_EQ(m_app->launches, 1) << "a lost context does not launch again";
    EXPECT_EQ(observer->seen, 1);
    runner.drawFrame();
    // The scene from the one launch is drawn again; nobody has built a new one.
    EXPECT_EQ(centrePixel(runner, *m_context), (std::array<std::uint8_t, 4>{255, 0, 0, 255}));
    NotificationCenter::instance().removeObserver(observer, "event_come_to_foreground");
    observer->release();
}

TEST_F(AppRunnerTest, OverlayIsDrawnOverTheSceneAndItsPictureComesBackAfterALostContext) {
    AppRunner runner(factory());
    ASSERT_TRUE(runner.surfaceCreated(*m_context, 240, 400));
    std::vector<std::uint8_t> pixels(16 * 16 * 4, 0);
    // Starting from zeros, setting the second and fourth byte of each pixel gives opaque green,
    // which cannot be mistaken for the red scene below it.
    for (std::size_t i = 0; i < pixels.size(); i += 4) pixels[i + 1] = pixels[i + 3] = 255;
    Image image;
    ASSERT_TRUE(image.initWithRawData(pixels.data(), 16, 16, true));
    Overlay* overlay = Overlay::create();
    // The texture comes from memory and has no file to be read from again, so after the loss its
    // picture can come back only from what was kept.
    Sprite* picture = Sprite::createWithTexture(Texture2D::createWithImage(image));
    ASSERT_TRUE(picture);
    const Size win = Director::getInstance()->getWinSize();
    // At 0.75 pixels to a point the 16-point picture is 12 pixels wide, enough to cover the centre
    // pixel that is read.
    picture->setPosition(Vec2(win.width / 2, win.height / 2));
    overlay->addChild(picture);
    // The overlay is handed to the director and not added to a scene, so the recovery has to reach
    // it as well as the running scene.
    Director::getInstance()->showOverlay(overlay);
    runner.drawFrame();
    EXPECT_EQ(centrePixel(runner, *m_context), (std::array<std::uint8_t, 4>{0, 255, 0, 255}));
    m_context->destroyContext();
    ASSERT_TRUE(m_context->recreate());
    ASSERT_TRUE(runner.surfaceCreated(*m_context, 240, 400));
    runner.drawFrame();
    EXPECT_EQ(centrePixel(runner, *m_context), (std::array<std::uint8_t, 4>{0, 255, 0, 255}));
    EXPECT_TRUE(overlay->isShown());
}

TEST_F(AppRunnerTest, BackgroundAndForegroundReachTheAppOncePerChange) {
    AppRunner runner(factory());
    runner.enterBackground(); // before launch: ignored
    ASSERT_TRUE(runner.surfaceCreated(*m_context, 240, 400));
    runner.enterForeground(); // not in the background: ignored
    runner.enterBackground();
    runner.enterBackground();
    EXPECT_TRUE(runner.isInBackground());
    runner.enterForeground();
    runner.enterForeground();
    // Three calls each way are made in all, and only one of each is a real change; the rest repeat
    // the present state or come before the launch.
    EXPECT_EQ(m_app->backgrounds, 1);
    EXPECT_EQ(m_app->foregrounds, 1);
}

TEST_F(AppRunnerTest, FailedLaunchAndBadSurfacesAreReported) {
    AppRunner none(nullptr);
    // Without a factory there is no application to launch, so even a good surface is turned down.
    EXPECT_FALSE(none.surfaceCreated(*m_context, 240, 400));
    AppRunner runner(factory());
    // A surface without width is refused before the launch, so the runner stays unlaunched.
    EXPECT_FALSE(runner.surfaceCreated(*m_context, 0, 400));
    EXPECT_FALSE(runner.isLaunched());
    // Captures nothing and leaves m_app alone; only the false result of the launch is of interest.
    AppRunner failing([] {
        auto app = std::make_unique<CountingApp>();
        app->launchResult = false;
        return app;
    });
    EXPECT_FALSE(failing.surfaceCreated(*m_context, 240, 400));
}

namespace {

// A scene with a colour layer over its whole box (built for the surface's shape now).
Scene* boxColouredScene(const Color4B& colour) {
    // The scene is created before the size is read: creating it makes the director lay out for the
    // present surface, so the other order would give the layer the old shape.
    Scene* scene = Scene::create();
    const Size win = Director::getInstance()->getWinSize();
    scene->addChild(LayerColor::create(colour, win.width, win.height));
    return scene;
}

} // namespace

TEST_F(AppRunnerTest, ResizeKeepsTheRunningSceneAndTheNextSceneTakesTheNewShape) {
    AppRunner runner(factory());
    ASSERT_TRUE(runner.surfaceCreated(*m_context, 240, 400));
    // 320 x 533.3 points, the shape the running scene was laid out in and must keep.
    const Size design = Director::getInstance()->getWinSize();
    // The context takes the new size first, then the runner is told, so that the fit is worked out
    // for a surface that already has it.
    ASSERT_TRUE(m_context->resize(480, 600));
    runner.surfaceResized(480, 600);
    runner.renderer()->resetState();
    EXPECT_EQ(Director::getInstance()->getWinSize(), design);
    // The height decides: 600 / 533.3 is 1.125, while filling the width at 1.5 would need 800
    // pixels of height. The box is then 320 x 1.125 = 360 wide, with (480 - 360) / 2 = 60 left
    // over on each side.
    EXPECT_FLOAT_EQ(Director::getInstance()->getContentScaleFactor(), 600.0f / design.height);
    EXPECT_EQ(Director::getInstance()->getViewportFit().box(), (PixelRect{60, 0, 360, 600}));

    auto pixelAt = [&](int x, int y) {
        std::vector<std::uint8_t> pixel;
        runner.renderer()->bindWindowTarget();
        EXPECT_TRUE(runner.renderer()->readPixels(x, y, 1, 1, pixel));
        return std::array<std::uint8_t, 4>{pixel[0], pixel[1], pixel[2], pixel[3]};
    };
    using Rgba = std::array<std::uint8_t, 4>;
    // The running scene's box-sized red layer sits in the middle; the engine
    // leaves the margins to the scene (a game background covers them).
    runner.drawFrame();
    // The box runs from x 60 to 420; these samples and the next lie within a few pixels of its
    // edges, so a small shift of the box shows.
    for (int x : {61, 240, 418}) EXPECT_EQ(pixelAt(x, 300), (Rgba{255, 0, 0, 255})) << x;
    for (int x : {0, 58, 421, 479}) EXPECT_EQ(pixelAt(x, 300), (Rgba{0, 0, 0, 255})) << x;

    // 480 x 600 is wider than 3:4: the next scene lays out in 3:4, 450 pixels wide.
    Scene* next = boxColouredScene(Color4B(0, 255, 0, 255));
    // The new shape counts from the creation of the next scene, before it is shown.
    EXPECT_NEAR(Director::getInstance()->getWinSize().height, 320.0f * 4.0f / 3.0f, 1e-3f);
    Director::getInstance()->replaceScene(next);
    runner.drawFrame();
    // 600 pixels over 426.7 points is a scale of 1.40625; 320 points then take 450 pixels and
    // leave 15 on each side.
    EXPECT_EQ(Director::getInstance()->getViewportFit().box(), (PixelRect{15, 0, 450, 600}));
    for (int x : {16, 240, 463}) EXPECT_EQ(pixelAt(x, 300), (Rgba{0, 255, 0, 255})) << x;
    for (int x : {0, 13, 466, 479}) EXPECT_EQ(pixelAt(x, 300), (Rgba{0, 0, 0, 255})) << x;
}

TEST_F(AppRunnerTest, TheSafeAreaKeepsTheBoxClearOfTheInsetsLikeAResize) {
    AppRunner runner(factory());
    ASSERT_TRUE(runner.surfaceCreated(*m_context, 240, 400));
    // A cutout 40 pixels high at the top: the running scene is refitted below it.
    runner.safeAreaChanged(0, 40, 0, 0);
    const ViewportFit& fit = Director::getInstance()->getViewportFit();
    // Box rows count from the bottom, so a top inset of 40 lowers the upper edge to 400 - 40 = 360
    // and leaves the lower one at 0.
    EXPECT_EQ(fit.box().y + fit.box().height, 360);
    EXPECT_EQ(fit.box().y, 0);
    // The running scene keeps its 533.3 points, now in 360 pixels. At that scale, 0.675, the whole
    // surface of 400 pixels is about 592.6 points high, more than the box.
    EXPECT_GT(Director::getInstance()->getVisibleSize().height, Director::getInstance()->getWinSize().height);
    // The next scene lays out in the 240 x 360 left over: 320 x 480 points, filling it.
    Director::getInstance()->replaceScene(boxColouredScene(Color4B(0, 0, 255, 255)));
    runner.drawFrame();
    EXPECT_NEAR(Director::getInstance()->getWinSize().height, 480.0f, 1e-3f);
    EXPECT_EQ(Director::getInstance()->getViewportFit().box(), (PixelRect{0, 0, 240, 360}));
    // A touch in the inset reaches nothing; one in the box does.
    EXPECT_FALSE(fit.boxContains(Director::getInstance()->convertFramePixelsToGL(120, 20)));
    // Touch rows count from the top, opposite to the box: row 20 is within the 40-pixel inset, row
    // 60 is 20 pixels below it.
    EXPECT_TRUE(fit.boxContains(Director::getInstance()->convertFramePixelsToGL(120, 60)));
    // Negative insets count as none.
    runner.safeAreaChanged(-5, -5, -5, -5);
    EXPECT_EQ(Director::getInstance()->getSafeInsets(), SafeInsets{});
}

namespace {

/// A scene showing the picture `name` as a sprite.
Scene* pictureScene(const std::string& name) {
    // The sprite is what holds the texture besides the cache, so the picture stays in use for as
    // long as this scene lives.
    Scene* scene = Scene::create();
    scene->addChild(Sprite::create(name));
    return scene;
}

} // namespace

// Checks when the cache drops pictures: not while a scene stays, but after a change of scene, and
// then only those that neither a living scene nor a preload holds. A cross-fade has two such
// moments, at its start and after its end, because the leaving scene is drawn until then.
TEST_F(AppRunnerTest, PicturesOnlyTheCacheHoldsGoOnceTheNextSceneHasSettled) {
    // The process number in the name keeps test runs going on at the same time out of each other's
    // folder.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("clinic-purge-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    for (const char* name : {"old.png", "new.png", "loose.png", "held.png"}) {
        Image image;
        const std::vector<std::uint8_t> rgba(4 * 4 * 4, 200);
        ASSERT_TRUE(image.initWithRawData(rgba.data(), 4, 4, false));
        ASSERT_TRUE(image.saveToFile((dir / name).string(), true));
    }
    FileUtils::instance().setResourceRoot(dir.string());
    TextureCache& cache = TextureCache::instance();
    // Every frame then advances the same amount, so counting frames tells how far the fade has
    // come, however slow the machine is.
    Director::getInstance()->setFixedClock(true);
    struct Case {
        const char* how;
        bool crossFade;
    };
    for (const Case c : {Case{"replaced", false}, Case{"cross-faded", true}}) {
        SCOPED_TRACE(c.how);
        // Starts each case empty; textures left from the first would make the second one's checks
        // meaningless.
        cache.removeAllTextures();
        AppRunner runner(factory());
        ASSERT_TRUE(runner.surfaceCreated(*m_context, 240, 400));
        Director::getInstance()->replaceScene(pictureScene("old.png"));
        for (int i = 0; i < 3; ++i) runner.drawFrame();
        // Loaded during the scene and let go at once, as a scene's passing picture is.
        ASSERT_TRUE(cache.addImage("loose.png"));
        ASSERT_TRUE(cache.addImage("held.png"));
        // The preload is the only difference between this picture and the loose one, so it alone
        // explains why one stays and the other goes.
        cache.preload({"held.png"}); // the next scenes will want it
        for (int i = 0; i < 5; ++i) runner.drawFrame();
        EXPECT_TRUE(cache.textureForKey("loose.png")) << "nothing is dropped while a scene stays";

        Scene* next = pictureScene("new.png");
        Director::getInstance()->replaceScene(c.crossFade ? TransitionCrossFade::create(0.1f, next) : next);
        // Three frames are enough to start the fade but not to finish its 0.1 seconds, about six
        // frames at 60 a second.
        for (int i = 0; i < 3; ++i) runner.drawFrame();
        if (c.crossFade) {
            ASSERT_TRUE(Director::getInstance()->getRunningScene()->isTransition());
            EXPECT_TRUE(cache.textureForKey("old.png")) << "the leaving scene is still drawn";
            EXPECT_FALSE(cache.textureForKey("loose.png")) << "dropped once the fade began";
        }
        // Enough for the fade to end, the old scene to be released and the cache to be cleared
        // after it.
        for (int i = 0; i < 20; ++i) runner.drawFrame();
        ASSERT_FALSE(Director::getInstance()->getRunningScene()->isTransition());
        EXPECT_FALSE(cache.textureForKey("old.png")) << "the scene that held it is gone";
        EXPECT_FALSE(cache.textureForKey("loose.png"));
        EXPECT_TRUE(cache.textureForKey("new.png")) << "shown by the running scene";
        EXPECT_TRUE(cache.textureForKey("held.png")) << "held by the preload";
        Director::getInstance()->end();
    }
    cache.removeAllTextures();
    // The director outlives the test, so the clock mode must be put back for those that follow.
    Director::getInstance()->setFixedClock(false);
    // With an error code the removal does not throw, so a folder that cannot be deleted does not
    // fail the test.
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
}
