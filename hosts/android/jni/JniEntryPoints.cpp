// The native methods the Java side calls: library load, the album report, and
// the renderer's and activity's entry points, handed to the app core's hooks.

#include "engine/assets/FileUtils.hpp"
#include "engine/audio/AudioEngine.hpp"
#include "game/core/bridge/GlThreadQueue.hpp"
#include "game/core/bridge/PictureSharing.hpp"
#include "game/core/services/GameServices.hpp"
#include "game/core/strings/DeviceLanguage.hpp"
#include "hosts/android/jni/AppEntryHooks.hpp"
#include "hosts/android/jni/EntryHooksInstaller.hpp"
#include "hosts/android/jni/JniAudioBackend.hpp"
#include "hosts/android/jni/JniHelper.hpp"
#include "hosts/android/jni/JniPlatformBridge.hpp"
#include "hosts/android/jni/LogcatSink.hpp"

#include <jni.h>
#include <memory>
#include <string>

namespace {

// android.view.KeyEvent codes.
constexpr jint kKeycodeBack = 4;
constexpr jint kKeycodeMenu = 82;

// Work of any thread's callbacks runs here, on the GL thread, before the app
// core sees the frame or the lifecycle change.
void drainCallbacks() {
    GlThreadQueue::instance().drain();
}

std::string toUtf8(JNIEnv* env, jstring text) {
    if (!text)
        return {};
    const char* chars = env->GetStringUTFChars(text, nullptr);
    if (!chars) {
        JniHelper::clearPendingException(env);
        return {};
    }
    std::string result(chars);
    env->ReleaseStringUTFChars(text, chars);
    return result;
}

AppEntryHooks::TouchPhase phaseOf(jint phase) {
    switch (phase) {
    case 0:
        return AppEntryHooks::TouchPhase::Began;
    case 1:
        return AppEntryHooks::TouchPhase::Moved;
    case 2:
        return AppEntryHooks::TouchPhase::Ended;
    default:
        return AppEntryHooks::TouchPhase::Cancelled;
    }
}

} // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    JniHelper::setJavaVM(vm);
    static JniPlatformBridge s_bridge;
    GameServicesConfig services;
    services.logSink = &LogcatSink::write;
    // Sound is preloaded at launch as on the desktop; it reaches Java from there on.
    services.audio = std::make_unique<JniAudioBackend>();
    services.bridge = &s_bridge;
    GameServices::install(std::move(services));
    installEntryHooksAtLoad();
    return JNI_VERSION_1_4;
}

// May run on any Java thread: the report is queued for the GL thread, which
// owns the user defaults store.
JNIEXPORT void JNICALL Java_com_tinyclinic_game_PubShareService_pictureDidSave(JNIEnv*, jclass, jint saved) {
    GlThreadQueue::instance().post([saved] { PictureSharing::pictureDidSave(saved); });
}

JNIEXPORT void JNICALL Java_com_tinyclinic_game_ClinicNative_nativeSetDeviceInfo(JNIEnv* env, jclass,
                                                                                 jstring language,
                                                                                 jstring writableDir,
                                                                                 jstring resourceRoot) {
    // Java may not know every piece yet; what it leaves empty stays as it was.
    GameServicesConfig services;
    if (std::string code = toUtf8(env, language); !code.empty()) services.language = code;
    if (std::string dir = toUtf8(env, writableDir); !dir.empty()) services.writableDir = dir;
    if (std::string root = toUtf8(env, resourceRoot); !root.empty()) services.resourceRoot = root;
    GameServices::install(std::move(services));
}

JNIEXPORT void JNICALL Java_com_tinyclinic_game_ClinicNative_nativeInit(JNIEnv*, jclass, jint width,
                                                                        jint height) {
    drainCallbacks();
    if (const auto& hook = appEntryHooks().surfaceCreated)
        hook(width, height);
}

JNIEXPORT void JNICALL Java_com_tinyclinic_game_ClinicNative_nativeResize(JNIEnv*, jclass, jint width,
                                                                          jint height) {
    if (const auto& hook = appEntryHooks().surfaceResized)
        hook(width, height);
}

JNIEXPORT void JNICALL Java_com_tinyclinic_game_ClinicNative_nativeRender(JNIEnv*, jclass) {
    drainCallbacks();
    if (const auto& hook = appEntryHooks().drawFrame)
        hook();
}

JNIEXPORT void JNICALL Java_com_tinyclinic_game_ClinicNative_nativeOnPause(JNIEnv*, jclass) {
    // Apply a late album report now: the process may not come back.
    drainCallbacks();
    if (const auto& hook = appEntryHooks().enterBackground)
        hook();
}

JNIEXPORT void JNICALL Java_com_tinyclinic_game_ClinicNative_nativeOnResume(JNIEnv*, jclass) {
    drainCallbacks();
    if (const auto& hook = appEntryHooks().enterForeground)
        hook();
}

JNIEXPORT void JNICALL Java_com_tinyclinic_game_ClinicNative_nativeTouch(JNIEnv*, jclass, jint phase, jint id,
                                                                         jfloat x, jfloat y) {
    if (const auto& hook = appEntryHooks().touch)
        hook(phaseOf(phase), id, x, y);
}

JNIEXPORT jboolean JNICALL Java_com_tinyclinic_game_ClinicNative_nativeKeyDown(JNIEnv*, jclass,
                                                                               jint keyCode) {
    const auto& hook = appEntryHooks().keyPressed;
    if (!hook || (keyCode != kKeycodeBack && keyCode != kKeycodeMenu))
        return JNI_FALSE;
    hook(keyCode == kKeycodeBack ? AppEntryHooks::Key::Back : AppEntryHooks::Key::Menu);
    return JNI_TRUE;
}

JNIEXPORT void JNICALL Java_com_tinyclinic_game_ClinicNative_nativeAccelerometer(JNIEnv*, jclass, jfloat x,
                                                                                 jfloat y, jfloat z) {
    if (const auto& hook = appEntryHooks().acceleration)
        hook(x, y, z);
}

JNIEXPORT void JNICALL Java_com_tinyclinic_game_ClinicNative_nativeSafeArea(JNIEnv*, jclass, jint left, jint top,
                                                                            jint right, jint bottom) {
    if (const auto& hook = appEntryHooks().safeAreaChanged)
        hook(left, top, right, bottom);
}

JNIEXPORT void JNICALL Java_com_tinyclinic_game_ClinicNative_nativeTrimMemory(JNIEnv*, jclass) {
    if (const auto& hook = appEntryHooks().trimMemory)
        hook();
}

} // extern "C"
