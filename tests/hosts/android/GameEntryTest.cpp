// The hooks the Android entry points call reach the same launch, input and frame code.

#include "game/toolkit/GameTestSupport.hpp"

#include "engine/platform/AppRunner.hpp"
#include "hosts/android/jni/game/GameEntry.hpp"
#include "hosts/android/jni/AppEntryHooks.hpp"
#include "engine/render/TextureCache.hpp"
#include "game/scenes/menus/TitleScene.hpp"

#include <EGL/egl.h>

namespace {

// A phone's GL surface view makes its window surface current before any
// entry point runs, so the game draws into framebuffer 0. The fixture's
// context has no window surface; a pbuffer of the surface size stands in.
class GameEntryTest : public gametest::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        m_display = eglGetCurrentDisplay();
        EGLContext context = eglGetCurrentContext();
        EGLint configId = 0;
        ASSERT_TRUE(eglQueryContext(m_display, context, EGL_CONFIG_ID, &configId));
        const EGLint wanted[] = {EGL_CONFIG_ID, configId, EGL_NONE};
        EGLConfig config = nullptr;
        EGLint count = 0;
        ASSERT_TRUE(eglChooseConfig(m_display, wanted, &config, 1, &count) && count == 1);
        const EGLint size[] = {EGL_WIDTH, kSurfaceWidth, EGL_HEIGHT, kSurfaceHeight, EGL_NONE};
        m_surface = eglCreatePbufferSurface(m_display, config, size);
        ASSERT_NE(m_surface, EGL_NO_SURFACE) << "the headless config has no pbuffer support";
        ASSERT_TRUE(eglMakeCurrent(m_display, m_surface, m_surface, context));
    }
    void TearDown() override {
        // The process-wide runner stays launched; its scenes go with the director.
        director()->end();
        setAppEntryHooks({});
        GameTest::TearDown();
        if (m_surface != EGL_NO_SURFACE) {
            context().makeCurrent();
            eglDestroySurface(m_display, m_surface);
        }
    }

    EGLDisplay m_display = EGL_NO_DISPLAY;
    EGLSurface m_surface = EGL_NO_SURFACE;
};

} // namespace

TEST_F(GameEntryTest, SurfaceTouchKeyAndSensorHooksDriveTheGame) {
    installAppEntryHooks();
    const AppEntryHooks& hooks = appEntryHooks();
    ASSERT_TRUE(hooks.surfaceCreated && hooks.drawFrame && hooks.touch && hooks.keyPressed && hooks.acceleration);
    hooks.surfaceCreated(kSurfaceWidth, kSurfaceHeight);
    ASSERT_TRUE(appEntryRunner().isLaunched());
    // The phone's frames come at the display's rate: game time is the wall clock.
    EXPECT_FALSE(director()->isFixedClock());
    hooks.drawFrame();
    ASSERT_TRUE(running("TitleScene"));

    // The play button's centre, (160, 192) window points, in surface pixels from the top-left.
    const float x = 160 * 1.5f, y = (director()->getWinSize().height - 192) * 1.5f;
    hooks.touch(AppEntryHooks::TouchPhase::Began, 0, x, y);
    hooks.drawFrame();
    hooks.touch(AppEntryHooks::TouchPhase::Ended, 0, x, y);
    hooks.drawFrame();
    EXPECT_TRUE(running("PatientSelectScene"));

    hooks.keyPressed(AppEntryHooks::Key::Back);
    EXPECT_EQ(m_calls, (std::vector<std::string>{"showExitConfirmDlg"}));
    hooks.acceleration(0.5f, -1.0f, 0.25f);
    EXPECT_DOUBLE_EQ(director()->getAccelerometer()->lastSample().y, -1.0);

    hooks.enterBackground();
    EXPECT_FALSE(director()->isAnimating());
    hooks.enterForeground();
    EXPECT_TRUE(director()->isAnimating());
}

TEST_F(GameEntryTest, AfterASurfaceResizeTouchesMapThroughTheFitIntoTheLaunchDesign) {
    installAppEntryHooks();
    const AppEntryHooks& hooks = appEntryHooks();
    // The process-wide runner launches once per process; a later test shows the title itself.
    if (appEntryRunner().isLaunched())
        director()->runWithScene(TitleScene::scene());
    else
        hooks.surfaceCreated(kSurfaceWidth, kSurfaceHeight);
    hooks.drawFrame();
    ASSERT_TRUE(running("TitleScene"));
    const engine::Size design = director()->getWinSize();

    // A phone's multi-window makes the surface wide: the design keeps its size
    // and sits pillarboxed in the middle of 800 x 600 pixels.
    hooks.surfaceResized(800, 600);
    EXPECT_EQ(director()->getWinSize(), design);
    const engine::ViewportFit& fit = director()->getViewportFit();
    ASSERT_TRUE(fit.hasBars());
    const engine::Vec2 play = fit.pointsToView({160, 192});
    EXPECT_NEAR(play.x, 400.0f, 1.0f) << "the play button is at the surface's middle";

    // A tap on the bar left of the design misses everything.
    hooks.touch(AppEntryHooks::TouchPhase::Began, 0, 20.0f, play.y);
    hooks.drawFrame();
    hooks.touch(AppEntryHooks::TouchPhase::Ended, 0, 20.0f, play.y);
    hooks.drawFrame();
    EXPECT_TRUE(running("TitleScene"));

    hooks.touch(AppEntryHooks::TouchPhase::Began, 0, play.x, play.y);
    hooks.drawFrame();
    hooks.touch(AppEntryHooks::TouchPhase::Ended, 0, play.x, play.y);
    hooks.drawFrame();
    EXPECT_TRUE(running("PatientSelectScene"));
}

TEST_F(GameEntryTest, AMemoryWarningDropsTheTexturesNothingShowsAtTheNextFrame) {
    installAppEntryHooks();
    const AppEntryHooks& hooks = appEntryHooks();
    ASSERT_TRUE(hooks.trimMemory);
    if (appEntryRunner().isLaunched())
        director()->runWithScene(TitleScene::scene());
    else
        hooks.surfaceCreated(kSurfaceWidth, kSurfaceHeight);
    hooks.drawFrame();
    ASSERT_TRUE(running("TitleScene"));
    engine::TextureCache& cache = engine::TextureCache::instance();
    // A picture of another scene, loaded and then let go by everything but the cache.
    ASSERT_NE(cache.addImage("boy1_brow_left_3.png"), nullptr);
    hooks.drawFrame(); // the frame's autorelease pool lets go of it
    ASSERT_NE(cache.textureForKey("stare1.png"), nullptr) << "the title's play button";

    // The warning alone deletes nothing: no frame, so maybe no current context.
    hooks.trimMemory();
    EXPECT_NE(cache.textureForKey("boy1_brow_left_3.png"), nullptr);
    hooks.drawFrame();
    EXPECT_EQ(cache.textureForKey("boy1_brow_left_3.png"), nullptr);
    // What the title shows stays (the preload workers may add others meanwhile), and it draws on.
    EXPECT_NE(cache.textureForKey("stare1.png"), nullptr);
    hooks.drawFrame();
    EXPECT_TRUE(running("TitleScene"));
    // It comes back when asked for.
    EXPECT_NE(cache.addImage("boy1_brow_left_3.png"), nullptr);
}

TEST_F(GameEntryTest, ACutoutsSafeAreaKeepsTheNextScenesBoxClearOfIt) {
    installAppEntryHooks();
    const AppEntryHooks& hooks = appEntryHooks();
    if (appEntryRunner().isLaunched())
        director()->runWithScene(TitleScene::scene());
    else
        hooks.surfaceCreated(kSurfaceWidth, kSurfaceHeight);
    hooks.drawFrame();
    ASSERT_TRUE(running("TitleScene"));

    // Without a cutout the portrait box fills the whole surface.
    ASSERT_TRUE(hooks.safeAreaChanged) << "the entry point's hook is not installed";
    EXPECT_EQ(director()->getViewportFit().viewport(), (engine::PixelRect{0, 0, kSurfaceWidth, kSurfaceHeight}));

    // A camera cutout at the top takes 100 px: the next scene's box stays under it.
    hooks.safeAreaChanged(0, 100, 0, 0);
    EXPECT_EQ(director()->getSafeInsets(), (engine::SafeInsets{0, 100, 0, 0}));
    director()->replaceScene(TitleScene::scene());
    hooks.drawFrame();
    hooks.drawFrame();
    const engine::PixelRect box = director()->getViewportFit().viewport();
    EXPECT_LE(box.y + box.height, kSurfaceHeight - 100) << "the laid-out box reaches under the cutout";
    EXPECT_GE(box.y, 0);

    // The cutout goes (the phone turned round): the box may use the whole surface again.
    hooks.safeAreaChanged(0, 0, 0, 0);
    EXPECT_EQ(director()->getSafeInsets(), engine::SafeInsets{});
    hooks.surfaceResized(kSurfaceWidth, kSurfaceHeight);
}
