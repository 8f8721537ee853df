#include "game/core/app/AppDelegate.hpp"

#include "engine/assets/FileUtils.hpp"
#include "engine/audio/AudioEngine.hpp"
#include "engine/base/Log.hpp"
#include "engine/core/scene/Director.hpp"
#include "engine/core/scene/Scene.hpp"
#include "engine/storage/UserDefault.hpp"
#include "game/core/app/DesignBox.hpp"
#include "game/core/app/GameSharedService.hpp"
#include "game/core/bridge/PictureSharing.hpp"
#include "game/core/dialogs/SaveNotice.hpp"
#include "game/scenes/menus/TitleScene.hpp"

namespace {

constexpr double kFrameInterval = 1.0 / 60.0;
constexpr const char* kPreloadedEffects[] = {"sub_button.wav", "main_button.wav", "burn.mp3",    "penwu.mp3",
                                             "shui.mp3",       "saved.wav",       "save_failed.wav",
                                             "sparkle.wav",    "fanfare.wav",     "lamp.wav",    "syringe.wav",
                                             "swab.wav",       "tweezers.wav",    "bandaid.wav", "ointment.wav"};

void setUpView(engine::Director& director) { director.setAnimationInterval(kFrameInterval); }

void setUpSound() {
    engine::AudioEngine& audio = engine::AudioEngine::instance();
    audio.preloadBackgroundMusic(AppDelegate::kMusic);
    for (const char* effect : kPreloadedEffects)
        audio.preloadEffect(effect);
    audio.playBackgroundMusic(AppDelegate::kMusic, true);
    GameSharedService::getGameInstance()->m_musicOn = true;
    audio.setBackgroundMusicVolume(AppDelegate::kMusicVolume);
}

} // namespace

// The window keeps the frame's aspect ratio, this wide, so one uniform scale
// fills the whole screen; the engine keeps 3:4 to 9:20 and the backgrounds fill the rest.
float AppDelegate::designWidth() const { return DesignBox::kWidth; }

bool AppDelegate::applicationDidFinishLaunching() {
    // A missing picture is only logged: a child never sees a file dialog.
    engine::FileUtils::instance().setPopupNotify(false);
    // The host has attached the GL view already; the engine draws in 2D only.
    engine::Director& director = *engine::Director::getInstance();
    setUpView(director);
    setUpSound();
    // Every save gets an answer the child sees and hears, whichever scene runs when the report comes.
    PictureSharing::setSaveAnswer(&dialogs::SaveNotice::answer);
    engine::Scene* title = TitleScene::scene();
    if (!title) {
        engine::log("APP", "cannot start: the title scene could not be built");
        return false;
    }
    director.runWithScene(title);
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    engine::Director::getInstance()->stopAnimation();
    engine::AudioEngine::instance().pauseBackgroundMusic();
}

void AppDelegate::applicationWillEnterForeground() {
    engine::Director::getInstance()->startAnimation();
    engine::AudioEngine::instance().resumeBackgroundMusic();
}

std::vector<engine::AutomationValue> AppDelegate::automationState() const {
    const GameSharedService* state = GameSharedService::getGameInstance();
    const int albumCounter = engine::UserDefault::instance().getIntegerForKey(PictureSharing::kAlbumCounterKey, 0);
    return {
        {"patientId", std::int64_t(state->m_patientId)},
        {"musicOn", state->m_musicOn},
        {"patientNode", static_cast<const engine::Node*>(state->m_patientNode.get())},
        {"insideViewNode", static_cast<const engine::Node*>(state->m_insideViewNode.get())},
        {"albumCounter", std::int64_t(albumCounter)},
    };
}
