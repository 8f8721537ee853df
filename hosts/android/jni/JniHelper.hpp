#pragma once
// JniHelper: the process's Java VM, kept for every native part of the Android host.

#include <jni.h>

/// Holds the VM handed to the library's load hook. Android-only native code
/// (the bridge, an audio backend) asks here instead of keeping its own copy.
class JniHelper {
  public:
    /// Stores `vm` (set once, by JNI_OnLoad, before any other native call).
    static void setJavaVM(JavaVM* vm);
    /// The stored VM, or nullptr before the library was loaded by a VM.
    static JavaVM* javaVM();
    /// The calling thread's environment at JNI 1.4, attaching the thread when
    /// the VM reports it attached already; nullptr when there is none.
    static JNIEnv* attachedEnv();
    /// Clears a pending Java exception; true when there was one.
    static bool clearPendingException(JNIEnv* env);
};
