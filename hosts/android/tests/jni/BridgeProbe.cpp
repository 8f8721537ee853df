// Test-only natives of com.tinyclinic.test.BridgeProbe, linked into the test
// build of the JNI library so the JVM test can drive the native side.

#include "engine/assets/FileUtils.hpp"
#include "engine/base/Log.hpp"
#include "engine/storage/UserDefault.hpp"
#include "hosts/android/jni/AppEntryHooks.hpp"
#include "game/core/bridge/ExitConfirm.hpp"
#include "game/core/bridge/PlatformBridge.hpp"
#include "game/core/bridge/WBLoadingIndicator.hpp"
#include "game/core/bridge/WBSharers.hpp"
#include "game/core/bridge/WBSpread.hpp"
#include "game/core/strings/DeviceLanguage.hpp"
#include "hosts/android/jni/JniHelper.hpp"

#include <jni.h>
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
    WBSharers::saveToAlbumWithFile(albumPath);
    check();
    WBSharers::shareByEmailWithFile(mailPath);
    check();
    WBLoadingIndicator::showLoadingIndicator();
    check();
    WBLoadingIndicator::hideLoadingIndicator();
    check();
    WBSpread::openVeltoUrl();
    check();
    WBSpread::loadChartBoost();
    check();
    return pending;
}

// A thread the VM has never seen: the bridge must give up quietly.
JNIEXPORT void JNICALL Java_com_tinyclinic_test_BridgeProbe_callFromUnattachedThread(JNIEnv*, jclass) {
    std::thread([] {
        showExitConfirmDlg();
        WBSharers::saveToAlbumWithFile("/unattached/0.png");
        WBSpread::openVeltoUrl();
    }).join();
}

JNIEXPORT jint JNICALL Java_com_tinyclinic_test_BridgeProbe_albumCounter(JNIEnv*, jclass) {
    engine::UserDefault::instance().purge(); // read back what reached the file
    return engine::UserDefault::instance().getIntegerForKey(WBSharers::kAlbumCounterKey, 0);
}

JNIEXPORT jstring JNICALL Java_com_tinyclinic_test_BridgeProbe_logLines(JNIEnv* env, jclass) {
    std::lock_guard<std::mutex> lock(s_mutex);
    return joined(env, s_logLines);
}

JNIEXPORT jstring JNICALL Java_com_tinyclinic_test_BridgeProbe_deviceLanguage(JNIEnv* env, jclass) {
    return env->NewStringUTF(KVSupports::deviceLanguage().c_str());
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
    setAppEntryHooks(std::move(hooks));
}

JNIEXPORT jstring JNICALL Java_com_tinyclinic_test_BridgeProbe_hookLog(JNIEnv* env, jclass) {
    return env->NewStringUTF(s_hookLog.c_str());
}

} // extern "C"
