// The hooks the Android entry points call reach the same launch, input and frame code.

#include "game/toolkit/GameTestSupport.hpp"

#include "engine/platform/AppRunner.hpp"
#include "hosts/android/jni/game/GameEntry.hpp"
#include "hosts/android/jni/AppEntryHooks.hpp"

namespace {

class GameEntryTest : public gametest::GameTest {
  protected:
    void TearDown() override {
        // The process-wide runner stays launched; its scenes go with the director.
        director()->end();
        setAppEntryHooks({});
        GameTest::TearDown();
    }
};

} // namespace

TEST_F(GameEntryTest, SurfaceTouchKeyAndSensorHooksDriveTheGame) {
    installAppEntryHooks();
    const AppEntryHooks& hooks = appEntryHooks();
    ASSERT_TRUE(hooks.surfaceCreated && hooks.drawFrame && hooks.touch && hooks.keyPressed && hooks.acceleration);
    hooks.surfaceCreated(kSurfaceWidth, kSurfaceHeight);
    ASSERT_TRUE(appEntryRunner().isLaunched());
    hooks.drawFrame();
    ASSERT_TRUE(running("StartScene"));

    // The play button's centre, (160, 192) window points, in surface pixels from the top-left.
    const float x = 160 * 1.5f, y = (director()->getWinSize().height - 192) * 1.5f;
    hooks.touch(AppEntryHooks::TouchPhase::Began, 0, x, y);
    hooks.drawFrame();
    hooks.touch(AppEntryHooks::TouchPhase::Ended, 0, x, y);
    hooks.drawFrame();
    EXPECT_TRUE(running("SelectCharactorScene"));

    hooks.keyPressed(AppEntryHooks::Key::Back);
    EXPECT_EQ(m_calls, (std::vector<std::string>{"showExitConfirmDlg"}));
    hooks.acceleration(0.5f, -1.0f, 0.25f);
    EXPECT_DOUBLE_EQ(director()->getAccelerometer()->lastSample().y, -1.0);

    hooks.enterBackground();
    EXPECT_FALSE(director()->isAnimating());
    hooks.enterForeground();
    EXPECT_TRUE(director()->isAnimating());
}
