// Launch through the host's runner, background and foreground, the lost context, the state report, the base layers.

#include "../../toolkit/GameTestSupport.hpp"

#include "engine/platform/AppRunner.hpp"
#include "engine/storage/NotificationCenter.hpp"
#include "engine/ui/MenuItemSprite.hpp"
#include "game/core/app/AppDelegate.hpp"
#include "game/core/app/SceneBase.hpp"
#include "game/core/bridge/PictureSharing.hpp"
#include "game/scenes/menus/TitleScene.hpp"

#include <cmath>

namespace {

class AppTest : public gametest::GameTest {
  protected:
    void TearDown() override {
        m_runner.reset();
        GameTest::TearDown();
    }
    /// The host's first surface: the app is created and launched.
    void launch(int width = kSurfaceWidth, int height = kSurfaceHeight) {
        m_runner = std::make_unique<engine::AppRunner>([] { return std::make_unique<AppDelegate>(); });
        ASSERT_TRUE(m_runner->surfaceCreated(context(), width, height));
        m_runner->drawFrame();
    }
    TitleScene* title() { return static_cast<TitleScene*>(running("TitleScene")); }
    void tapMusic() {
        ASSERT_TRUE(title() && title()->getMusicItem());
        const engine::Node* item = title()->getMusicItem();
        const engine::Vec2 centre = item->convertToWorldSpace(
            engine::Vec2(0.5f * item->getContentSize().width, 0.5f * item->getContentSize().height));
        touch(0, centre.x, centre.y);
        m_runner->drawFrame();
        touch(2, centre.x, centre.y);
        m_runner->drawFrame();
    }

    std::unique_ptr<engine::AppRunner> m_runner;
};

} // namespace

TEST_F(AppTest, LaunchSequenceRunsInItsOrderAndShowsTheTitle) {
    engine::FileUtils::instance().setPopupNotify(true);
    launch();
    EXPECT_EQ(m_audio, (std::vector<std::string>{
                           "preloadBackgroundMusic game.mp3",
                           "preloadEffect sub_button.wav",
                           "preloadEffect main_button.wav",
                           "preloadEffect burn.mp3",
                           "preloadEffect penwu.mp3",
                           "preloadEffect shui.mp3",
                           "preloadEffect saved.wav",
                           "preloadEffect save_failed.wav",
                           "preloadEffect sparkle.wav",
                           "preloadEffect fanfare.wav",
                           "preloadEffect lamp.wav",
                           "preloadEffect syringe.wav",
                           "preloadEffect swab.wav",
                           "preloadEffect tweezers.wav",
                           "preloadEffect bandaid.wav",
                           "preloadEffect ointment.wav",
                           "playBackgroundMusic game.mp3 loop",
                           "setBackgroundMusicVolume 0.2",
                       }));
    EXPECT_FALSE(engine::FileUtils::instance().isPopupNotify());
    EXPECT_DOUBLE_EQ(director()->getAnimationInterval(), 1.0 / 60.0);
    EXPECT_TRUE(GameSharedService::getGameInstance()->m_musicOn);
    EXPECT_TRUE(title());
    EXPECT_TRUE(has(m_log, "~~~~~~~~~~~~~~~1"));
    EXPECT_TRUE(m_calls.empty());
}

TEST_F(AppTest, WindowIs320PointsWideAndKeepsTheScreensAspect) {
    struct Case {
        int w, h;
        float height;
    } cases[] = {{480, 800, 533.333f}, {768, 1024, 426.667f}, {720, 1280, 568.889f}};
    for (const Case& c : cases) {
        launch(c.w, c.h);
        EXPECT_FLOAT_EQ(director()->getWinSize().width, 320.0f);
        EXPECT_NEAR(director()->getWinSize().height, c.height, 1e-3) << c.w << "x" << c.h;
        EXPECT_NEAR(director()->getContentScaleFactor(), c.w / 320.0f, 1e-5);
        m_runner.reset();
    }
}

TEST_F(AppTest, BackgroundStopsFramesAndPausesMusicForegroundBringsBothBack) {
    launch();
    m_audio.clear();
    m_runner->enterBackground();
    EXPECT_FALSE(director()->isAnimating());
    const auto framesBefore = director()->getTotalFrames();
    m_runner->drawFrame();
    EXPECT_EQ(director()->getTotalFrames(), framesBefore) << "no frames in the background";
    m_runner->enterForeground();
    EXPECT_TRUE(director()->isAnimating());
    EXPECT_EQ(m_audio, (std::vector<std::string>{"pauseBackgroundMusic", "resumeBackgroundMusic"}));
    EXPECT_TRUE(engine::AudioEngine::instance().isBackgroundMusicPlaying());
}

TEST_F(AppTest, MusicSwitchedOffStaysOffAcrossBackgroundAndForeground) {
    launch();
    tapMusic();
    ASSERT_FALSE(GameSharedService::getGameInstance()->m_musicOn);
    m_audio.clear();
    m_runner->enterBackground();
    m_runner->enterForeground();
    m_runner->drawFrame();
    EXPECT_TRUE(m_audio.empty()) << "stopped music is neither paused nor resumed";
    EXPECT_FALSE(engine::AudioEngine::instance().isBackgroundMusicPlaying());
    EXPECT_FALSE(GameSharedService::getGameInstance()->m_musicOn);

    // Switched on again, it plays from the start and follows the app again.
    tapMusic();
    m_audio.clear();
    m_runner->enterBackground();
    m_runner->enterForeground();
    EXPECT_EQ(m_audio, (std::vector<std::string>{"pauseBackgroundMusic", "resumeBackgroundMusic"}));
}

TEST_F(AppTest, LostContextReloadsWithoutTouchingScenesOrState) {
    launch();
    engine::Scene* before = director()->getRunningScene();
    GameSharedService::getGameInstance()->m_patientId = 3;
    int posted = 0;
    engine::RefPtr<engine::Node> observer = engine::Node::create();
    engine::NotificationCenter::instance().addObserver(
        observer, [&posted](engine::Ref*) { ++posted; }, "event_come_to_foreground");
    m_audio.clear();
    EXPECT_TRUE(m_runner->surfaceCreated(context(), kSurfaceWidth, kSurfaceHeight));
    m_runner->drawFrame();
    engine::NotificationCenter::instance().removeAllObservers(observer);
    EXPECT_EQ(posted, 1);
    EXPECT_EQ(director()->getRunningScene(), before);
    EXPECT_TRUE(m_audio.empty()) << "the app is not launched again";
    EXPECT_EQ(GameSharedService::getGameInstance()->m_patientId, 3);
}

TEST_F(AppTest, StateReportForTheDriverNamesEveryCarriedValue) {
    launch();
    GameSharedService* state = GameSharedService::getGameInstance();
    state->m_patientId = 4;
    state->m_patientNode = engine::Node::create();
    engine::UserDefault::instance().setIntegerForKey(PictureSharing::kAlbumCounterKey, 2);
    const auto values = m_runner->application()->automationState();
    ASSERT_EQ(values.size(), 5u);
    const char* keys[] = {"patientId", "musicOn", "patientNode", "insideViewNode", "albumCounter"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(values[i].key, keys[i]);
    EXPECT_EQ(std::get<std::int64_t>(values[0].value), 4);
    EXPECT_EQ(std::get<bool>(values[1].value), true);
    EXPECT_EQ(std::get<const engine::Node*>(values[2].value), state->m_patientNode.get());
    EXPECT_EQ(std::get<const engine::Node*>(values[3].value), nullptr);
    EXPECT_EQ(std::get<std::int64_t>(values[4].value), 2);
}

TEST_F(AppTest, BaseLayerLogsEnablesKeysPurgesTexturesAndBackKeyOnlyAsks) {
    engine::TextureCache::instance().addImage("pt1.png");
    engine::AutoreleasePool::current().drain();
    ASSERT_EQ(engine::TextureCache::instance().count(), 1u);
    engine::Scene* scene = engine::Scene::create();
    SceneBase* layer = engine::createAndInit<SceneBase>();
    ASSERT_TRUE(layer);
    EXPECT_EQ(engine::TextureCache::instance().count(), 0u) << "unused textures are dropped at init";
    EXPECT_TRUE(layer->isKeypadEnabled());
    EXPECT_EQ(m_log, (std::vector<std::string>{"~~~~~~~~~~~~~~~1"}));
    scene->addChild(layer);
    runScene(scene);
    director()->handleKeyBack();
    director()->handleKeyMenu();
    frames(1);
    EXPECT_EQ(m_calls, (std::vector<std::string>{"showExitConfirmDlg"}));
    EXPECT_TRUE(has(m_log, "~~~~~~~~~~~~~~~2"));
    EXPECT_EQ(director()->getRunningScene(), scene);
}

namespace {

// Notes the patient id at the moment the node is destroyed.
class WitnessNode : public engine::Node {
  public:
    explicit WitnessNode(int* seen) : m_seen(seen) {}
    ~WitnessNode() override { *m_seen = GameSharedService::getGameInstance()->m_patientId; }

  private:
    int* m_seen;
};

} // namespace

TEST_F(AppTest, PickDropsTheInsideViewBeforeAndTheFigureAfterStoringThePatient) {
    GameSharedService* state = GameSharedService::getGameInstance();
    EXPECT_EQ(state, GameSharedService::getGameInstance());
    state->m_patientId = 2;
    int insideSeen = 0, figureSeen = 0;
    state->m_insideViewNode = new WitnessNode(&insideSeen);
    state->m_insideViewNode->release();
    state->m_patientNode = new WitnessNode(&figureSeen);
    state->m_patientNode->release();
    state->choosePatient(5);
    EXPECT_EQ(insideSeen, 2);
    EXPECT_EQ(figureSeen, 5);
    EXPECT_EQ(state->m_patientId, 5);

    // A carried node outlives the scene it came from.
    {
        engine::RefPtr<engine::Scene> scene = engine::Scene::create();
        engine::Node* figure = engine::Node::create();
        scene->addChild(figure);
        state->m_patientNode = figure;
    }
    engine::AutoreleasePool::current().drain();
    ASSERT_TRUE(state->m_patientNode);
    EXPECT_EQ(state->m_patientNode->getParent(), nullptr);
    EXPECT_EQ(state->m_patientNode->referenceCount(), 1u) << "the shared state's own reference";
}
