#include "hosts/android/jni/JniPlatformBridge.hpp"

#include "hosts/android/jni/JniHelper.hpp"

namespace {

const char* const kNoArgument = "()V";
const char* const kTextArgument = "(Ljava/lang/String;)V";

// Any exception left pending would make the VM's next call undefined, so a
// failed step clears it before giving up; the caller never learns of it.
void invoke(JNIEnv* env, jclass bridge, const char* method, const char* signature, const std::string* text) {
    jmethodID id = env->GetStaticMethodID(bridge, method, signature);
    if (!id) {
        JniHelper::clearPendingException(env);
        return;
    }
    jstring argument = text ? env->NewStringUTF(text->c_str()) : nullptr;
    if (text && !argument) {
        JniHelper::clearPendingException(env);
        return;
    }
    if (argument)
        env->CallStaticVoidMethod(bridge, id, argument);
    else
        env->CallStaticVoidMethod(bridge, id);
    JniHelper::clearPendingException(env);
    if (argument)
        env->DeleteLocalRef(argument);
}

void callBridge(const char* method, const char* signature, const std::string* text = nullptr) {
    JNIEnv* env = JniHelper::attachedEnv();
    // An exception pending from elsewhere is not ours to clear; calling on with it is not allowed.
    if (!env || env->ExceptionCheck())
        return;
    jclass bridge = env->FindClass(JniPlatformBridge::kBridgeClass);
    if (!bridge) {
        JniHelper::clearPendingException(env);
        return;
    }
    invoke(env, bridge, method, signature, text);
    env->DeleteLocalRef(bridge);
}

} // namespace

void JniPlatformBridge::showExitConfirmDlg() {
    callBridge("showExitConfirmDlg", kNoArgument);
}

void JniPlatformBridge::saveToAlbumWithFile(const std::string& path) {
    callBridge("saveToAlbumWithFile", kTextArgument, &path);
}

void JniPlatformBridge::shareByEmailWithFile(const std::string& path) {
    callBridge("shareByEmailWithFile", kTextArgument, &path);
}

void JniPlatformBridge::showLoadingIndicator() {
    callBridge("showLoadingIndicator", kNoArgument);
}

void JniPlatformBridge::hideLoadingIndicator() {
    callBridge("hideLoadingIndicator", kNoArgument);
}

void JniPlatformBridge::openVeltoUrl() {
    callBridge("openVeltoUrl", kNoArgument);
}

void JniPlatformBridge::loadChartBoost() {
    callBridge("loadChartBoost", kNoArgument);
}
