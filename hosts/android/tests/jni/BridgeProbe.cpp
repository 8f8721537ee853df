// Test-only natives of com.tinyclinic.test.BridgeProbe, linked into the test
// build of the JNI library so the JVM test can drive the native side.

#include "engine/assets/FileUtils.hpp"
#include "engine/audio/AudioEngine.hpp"
#include "engine/audio/RecordingAudioBackend.hpp"
#include "engine/base/Log.hpp"
#include "engine/storage/UserDefault.hpp"
#include "hosts/android/jni/AppEntryHooks.hpp"
#include "game/core/bridge/ExitConfirm.hpp"
#include "game/core/bridge/PlatformBridge.hpp"
#include "game/core/bridge/LoadingIndicator.hpp"
#include "game/core/bridge/PictureSharing.hpp"
#include "game/core/bridge/PromotionServices.hpp"
#include "game/core/strings/DeviceLanguage.hpp"
#include "hosts/android/jni/JniAudioBackend.hpp"
#include "hosts/android/jni/JniHelper.hpp"

#include <jni.h>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

std::mutex s_mutex;
std::vector<std::string> s_logLines;
std::string s_hookLog;

std::string utf8(JNIEnv* env, jstring text) {
    const char* chars = env->GetStringUTFChars(text, nullptr);
    std::string result(chars);
    env->ReleaseStringUTFChars(text, chars);
    return result;
}

jstring joined(JNIEnv* env, const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return env->NewStringUTF(text.c_str());
}

void hook(const std::string& entry) {
    s_hookLog += entry + ";";
}

const char* phaseName(AppEntryHooks::TouchPhase phase) {
    switch (phase) {
    case AppEntryHooks::TouchPhase::Began:
        return "began";
    case AppEntryHooks::TouchPhase::Moved:
        return "moved";
    case AppEntryHooks::TouchPhase::Ended:
        return "ended";
    case AppEntryHooks::TouchPhase::Cancelled:
        return "cancelled";
    }
    return "?";
}

std::string numbers(std::initializer_list<float> values) {
    std::ostringstream out;
    for (float value : values)
        out << ' ' << value;
    return out.str();
}

// Hands every sound operation to the recording backend and to the JNI one,
// so the lines audio.log would get can be compared with what reached Java.
class TeeAudioBackend : public engine::AudioBackend {
  public:
    explicit TeeAudioBackend(std::vector<std::string>& lines)
        : m_recording([&lines](const std::string& line) { lines.push_back(line); }) {}

    void preloadMusic(const std::string& n, const std::string& p) override { both([&](auto& b) { b.preloadMusic(n, p); }); }
    void playMusic(const std::string& n, const std::string& p, bool loop) override {
        both([&](auto& b) { b.playMusic(n, p, loop); });
    }
    void stopMusic(bool release) override { both([&](auto& b) { b.stopMusic(release); }); }
    void pauseMusic() override { both([](auto& b) { b.pauseMusic(); }); }
    void resumeMusic() override { both([](auto& b) { b.resumeMusic(); }); }
    bool isMusicPlaying() const override { return m_jni.isMusicPlaying(); }
    void setMusicVolume(float v) override { both([&](auto& b) { b.setMusicVolume(v); }); }
    void preloadEffect(const std::string& n, const std::string& p) override { both([&](auto& b) { b.preloadEffect(n, p); }); }
    void playEffect(unsigned id, const std::string& n, const std::string& p, bool loop) override {
        both([&](auto& b) { b.playEffect(id, n, p, loop); });
    }
    void stopEffect(unsigned id) override { both([&](auto& b) { b.stopEffect(id); }); }
    void stopAllEffects() override { both([](auto& b) { b.stopAllEffects(); }); }
    bool isEffectPlaying(unsigned id) const override { return m_jni.isEffectPlaying(id); }
    void setEffectsVolume(float v) override { both([&](auto& b) { b.setEffectsVolume(v); }); }
    void unloadEffect(const std::string& n, const std::string& p) override { both([&](auto& b) { b.unloadEffect(n, p); }); }

  private:
    template <typename Call> void both(Call call) {
        call(m_recording);
        call(m_jni);
    }

    engine::RecordingAudioBackend m_recording;
    JniAudioBackend m_jni;
};

} // namespace

extern "C" {

JNIEXPORT void JNICALL Java_com_tinyclinic_test_BridgeProbe_useWritableDir(JNIEnv* env, jclass, jstring dir) {
    engine::UserDefault::instance().setFilePath(utf8(env, dir) + "/UserDefault.xml");
    engine::setLogSink([](const std::string& line) {
        std::lock_guard<std::mutex> lock(s_mutex);
        s_logLines.push_back(line);
    });
}

JNIEXPORT jboolean JNICALL Java_com_tinyclinic_test_BridgeProbe_bridgeInstalled(JNIEnv* env, jclass) {
    JavaVM* vm = nullptr;
    env->GetJavaVM(&vm);
    return platformBridge() != nullptr && JniHelper::javaVM() == vm ? JNI_TRUE : JNI_FALSE;
}

// Makes the seven outgoing calls; returns how many of them left an exception pending.
JNIEXPORT jint JNICALL Java_com_tinyclinic_test_BridgeProbe_callAll(JNIEnv* env, jclass, jstring album,
                                                                    jstring mail) {
    const std::string albumPath = utf8(env, album);
    const std::string mailPath = utf8(env, mail);
    int pending = 0;
    auto check = [&] {
        if (env->ExceptionCheck())
            ++pending;
        env->ExceptionClear();
    };
    showExitConfirmDlg();
    check();
    PictureSharing::saveToAlbumWithFile(albumPath);
    check();
    PictureSharing::shareByEmailWithFile(mailPath);
    check();
    LoadingIndicator::showLoadingIndicator();
    check();
    LoadingIndicator::hideLoadingIndicator();
    check();
    PromotionServices::openVeltoUrl();
    check();
    PromotionServices::loadChartBoost();
    check();
    return pending;
}

// A thread the VM has never seen: the bridge must give up quietly.
JNIEXPORT void JNICALL Java_com_tinyclinic_test_BridgeProbe_callFromUnattachedThread(JNIEnv*, jclass) {
    std::thread([] {
        showExitConfirmDlg();
        PictureSharing::saveToAlbumWithFile("/unattached/0.png");
        PromotionServices::openVeltoUrl();
    }).join();
}

JNIEXPORT jint JNICALL Java_com_tinyclinic_test_BridgeProbe_albumCounter(JNIEnv*, jclass) {
    engine::UserDefault::instance().purge(); // read back what reached the file
    return engine::UserDefault::instance().getIntegerForKey(PictureSharing::kAlbumCounterKey, 0);
}

JNIEXPORT jstring JNICALL Java_com_tinyclinic_test_BridgeProbe_logLines(JNIEnv* env, jclass) {
    std::lock_guard<std::mutex> lock(s_mutex);
    return joined(env, s_logLines);
}

JNIEXPORT jstring JNICALL Java_com_tinyclinic_test_BridgeProbe_deviceLanguage(JNIEnv* env, jclass) {
    return env->NewStringUTF(localisation::deviceLanguage().c_str());
}

JNIEXPORT jstring JNICALL Java_com_tinyclinic_test_BridgeProbe_writablePath(JNIEnv* env, jclass) {
    return env->NewStringUTF(engine::FileUtils::instance().getWritablePath().c_str());
}

JNIEXPORT jstring JNICALL Java_com_tinyclinic_test_BridgeProbe_resourceRoot(JNIEnv* env, jclass) {
    return env->NewStringUTF(engine::FileUtils::instance().resourceRoot().c_str());
}

JNIEXPORT void JNICALL Java_com_tinyclinic_test_BridgeProbe_installRecordingHooks(JNIEnv*, jclass) {
    AppEntryHooks hooks;
    hooks.surfaceCreated = [](int w, int h) { hook("surfaceCreated" + numbers({float(w), float(h)})); };
    hooks.surfaceResized = [](int w, int h) { hook("surfaceResized" + numbers({float(w), float(h)})); };
    hooks.drawFrame = [] { hook("drawFrame"); };
    hooks.enterBackground = [] { hook("background"); };
    hooks.enterForeground = [] { hook("foreground"); };
    hooks.touch = [](AppEntryHooks::TouchPhase phase, int id, float x, float y) {
        hook(std::string("touch ") + phaseName(phase) + numbers({float(id), x, y}));
    };
    hooks.keyPressed = [](AppEntryHooks::Key key) {
        hook(key == AppEntryHooks::Key::Back ? "key back" : "key menu");
    };
    hooks.acceleration = [](float x, float y, float z) { hook("accel" + numbers({x, y, z})); };
    hooks.safeAreaChanged = [](int l, int t, int r, int b) {
        hook("safeArea" + numbers({float(l), float(t), float(r), float(b)}));
    };
    hooks.trimMemory = [] { hook("trimMemory"); };
    setAppEntryHooks(std::move(hooks));
}

// Every sound operation the game has, through the engine, with the files under `root`;
// returns the recording backend's lines. Music and effect state are asked of Java too.
JNIEXPORT jstring JNICALL Java_com_tinyclinic_test_BridgeProbe_playEverySound(JNIEnv* env, jclass, jstring root) {
    std::vector<std::string> lines;
    engine::FileUtils::instance().setResourceRoot(utf8(env, root));
    engine::AudioEngine& audio = engine::AudioEngine::instance();
    audio.setBackend(std::make_unique<TeeAudioBackend>(lines));
    audio.preloadBackgroundMusic("game.mp3");
    audio.preloadEffect("sub_button.wav");
    audio.playBackgroundMusic("game.mp3", true);
    audio.setBackgroundMusicVolume(0.2f);
    audio.pauseBackgroundMusic();
    const bool pausedPlays = audio.isBackgroundMusicPlaying();
    audio.resumeBackgroundMusic();
    const bool resumedPlays = audio.isBackgroundMusicPlaying();
    const unsigned laser = audio.playEffect("laser.mp3", true);
    const bool laserPlays = audio.isEffectPlaying(laser);
    audio.playEffect("sub_button.wav");
    audio.playEffect("missing.wav");
    audio.setEffectsVolume(0.5f);
    audio.stopEffect(laser);
    const bool laserStopped = !audio.isEffectPlaying(laser);
    audio.playEffect("throws.wav");
    audio.playEffect("throws.wav");
    audio.stopAllEffects();
    audio.unloadEffect("sub_button.wav");
    audio.stopBackgroundMusic(true);
    audio.playBackgroundMusic("missing.mp3");
    lines.push_back(std::string("state ") + (pausedPlays ? "paused-plays " : "") + (resumedPlays ? "resumed " : "") +
                    (laserPlays ? "laser " : "") + (laserStopped ? "laser-stopped" : ""));
    audio.setBackend(std::make_unique<JniAudioBackend>());
    return joined(env, lines);
}

JNIEXPORT jstring JNICALL Java_com_tinyclinic_test_BridgeProbe_hookLog(JNIEnv* env, jclass) {
    return env->NewStringUTF(s_hookLog.c_str());
}

} // extern "C"
