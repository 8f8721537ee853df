#include "hosts/android/jni/JniHelper.hpp"

#include <atomic>

namespace {

std::atomic<JavaVM*> s_vm{nullptr};

// AttachCurrentThread takes JNIEnv** in Android's jni.h and void** in the
// JDK's; this converts to whichever the header declares.
struct EnvOut {
    JNIEnv** env;
    operator JNIEnv**() const { return env; }
    operator void**() const { return reinterpret_cast<void**>(env); }
};

} // namespace

void JniHelper::setJavaVM(JavaVM* vm) {
    s_vm.store(vm);
}

JavaVM* JniHelper::javaVM() {
    return s_vm.load();
}

JNIEnv* JniHelper::attachedEnv() {
    JavaVM* vm = javaVM();
    if (!vm)
        return nullptr;
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4) != JNI_OK)
        return nullptr;
    // A no-op for a thread the VM already knows, which is every caller that got here.
    if (vm->AttachCurrentThread(EnvOut{&env}, nullptr) < 0)
        return nullptr;
    return env;
}

bool JniHelper::clearPendingException(JNIEnv* env) {
    if (!env->ExceptionCheck())
        return false;
    env->ExceptionClear();
    return true;
}
