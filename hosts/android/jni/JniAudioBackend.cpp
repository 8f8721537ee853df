#include "hosts/android/jni/JniAudioBackend.hpp"

#include "engine/base/Log.hpp"
#include "hosts/android/jni/JniHelper.hpp"

#include <jni.h>
#include <map>
#include <set>
#include <string>

namespace {

// The Java side's methods, by name, with their JNI signatures.
enum class Method {
    PreloadMusic, PlayMusic, StopMusic, PauseMusic, ResumeMusic, IsMusicPlaying, SetMusicVolume,
    PreloadEffect, PlayEffect, StopEffect, StopAllEffects, IsEffectPlaying, SetEffectsVolume, UnloadEffect,
};

struct MethodInfo {
    const char* name;
    const char* signature;
};

MethodInfo infoOf(Method method) {
    switch (method) {
    case Method::PreloadMusic: return {"preloadMusic", "(Ljava/lang/String;Ljava/lang/String;)V"};
    case Method::PlayMusic: return {"playMusic", "(Ljava/lang/String;Ljava/lang/String;Z)V"};
    case Method::StopMusic: return {"stopMusic", "(Z)V"};
    case Method::PauseMusic: return {"pauseMusic", "()V"};
    case Method::ResumeMusic: return {"resumeMusic", "()V"};
    case Method::IsMusicPlaying: return {"isMusicPlaying", "()Z"};
    case Method::SetMusicVolume: return {"setMusicVolume", "(F)V"};
    case Method::PreloadEffect: return {"preloadEffect", "(Ljava/lang/String;Ljava/lang/String;)V"};
    case Method::PlayEffect: return {"playEffect", "(ILjava/lang/String;Ljava/lang/String;Z)V"};
    case Method::StopEffect: return {"stopEffect", "(I)V"};
    case Method::StopAllEffects: return {"stopAllEffects", "()V"};
    case Method::IsEffectPlaying: return {"isEffectPlaying", "(I)Z"};
    case Method::SetEffectsVolume: return {"setEffectsVolume", "(F)V"};
    case Method::UnloadEffect: return {"unloadEffect", "(Ljava/lang/String;Ljava/lang/String;)V"};
    }
    return {"", ""};
}

// The class and its method ids, looked up once (GL thread). The class is a
// global reference kept for the life of the process: the VM outlives every
// sound call, and a static destructor must not call into it.
class JavaAudio {
  public:
    static JavaAudio& instance() {
        static JavaAudio s_audio;
        return s_audio;
    }

    /// The calling thread's environment and the method's id; false (and
    /// nothing pending) when the call cannot be made.
    bool prepare(Method method, JNIEnv*& env, jmethodID& id) {
        env = JniHelper::attachedEnv();
        // An exception pending from elsewhere is not ours to clear; calling on with it is not allowed.
        if (!env || env->ExceptionCheck() || !findClass(env))
            return false;
        id = methodId(env, method);
        return id != nullptr;
    }

    /// Clears an exception the Java method threw; the first one per method is logged.
    void finish(JNIEnv* env, Method method) {
        if (!JniHelper::clearPendingException(env))
            return;
        if (m_threw.insert(method).second)
            engine::log("AUDIO", "ClinicAudio.%s threw; that sound stays silent", infoOf(method).name);
    }

    jclass classRef() const { return m_class; }

  private:
    bool findClass(JNIEnv* env) {
        if (m_class || m_classMissing)
            return m_class != nullptr;
        jclass local = env->FindClass(JniAudioBackend::kAudioClass);
        if (!local) {
            JniHelper::clearPendingException(env);
            m_classMissing = true;
            engine::log("AUDIO", "no Java sound class %s: the game stays silent", JniAudioBackend::kAudioClass);
            return false;
        }
        m_class = static_cast<jclass>(env->NewGlobalRef(local));
        env->DeleteLocalRef(local);
        return m_class != nullptr;
    }

    jmethodID methodId(JNIEnv* env, Method method) {
        auto found = m_ids.find(method);
        if (found != m_ids.end())
            return found->second;
        const MethodInfo info = infoOf(method);
        jmethodID id = env->GetStaticMethodID(m_class, info.name, info.signature);
        if (!id) {
            JniHelper::clearPendingException(env);
            engine::log("AUDIO", "ClinicAudio has no static %s%s: that call stays silent", info.name, info.signature);
        }
        m_ids[method] = id;
        return id;
    }

    jclass m_class = nullptr;
    bool m_classMissing = false;
    std::map<Method, jmethodID> m_ids;
    std::set<Method> m_threw;
};

// A Java string for the call, deleted when the call is over.
class LocalString {
  public:
    LocalString(JNIEnv* env, const std::string& text) : m_env(env), m_string(env->NewStringUTF(text.c_str())) {}
    ~LocalString() {
        if (m_string)
            m_env->DeleteLocalRef(m_string);
    }
    LocalString(const LocalString&) = delete;
    LocalString& operator=(const LocalString&) = delete;
    /// False when the VM could not make the string (an exception is then pending).
    bool ok() const { return m_string != nullptr; }
    jstring get() const { return m_string; }

  private:
    JNIEnv* m_env;
    jstring m_string;
};

// One call of a void method. `strings` become Java strings for the call; the
// other arguments follow them. Varargs: the VM reads a jboolean as int and a
// jfloat as double, which is what C's promotion passes.
template <typename... Args> void callVoid(Method method, Args... args) {
    JavaAudio& audio = JavaAudio::instance();
    JNIEnv* env = nullptr;
    jmethodID id = nullptr;
    if (!audio.prepare(method, env, id))
        return;
    env->CallStaticVoidMethod(audio.classRef(), id, args...);
    audio.finish(env, method);
}

void callWithName(Method method, const std::string& name, const std::string& path) {
    JavaAudio& audio = JavaAudio::instance();
    JNIEnv* env = nullptr;
    jmethodID id = nullptr;
    if (!audio.prepare(method, env, id))
        return;
    LocalString javaName(env, name), javaPath(env, path);
    if (javaName.ok() && javaPath.ok())
        env->CallStaticVoidMethod(audio.classRef(), id, javaName.get(), javaPath.get());
    audio.finish(env, method);
}

void callPlay(Method method, jint id, const std::string& name, const std::string& path, bool loop) {
    JavaAudio& audio = JavaAudio::instance();
    JNIEnv* env = nullptr;
    jmethodID methodId = nullptr;
    if (!audio.prepare(method, env, methodId))
        return;
    LocalString javaName(env, name), javaPath(env, path);
    const jboolean javaLoop = loop ? JNI_TRUE : JNI_FALSE;
    if (javaName.ok() && javaPath.ok()) {
        if (method == Method::PlayEffect)
            env->CallStaticVoidMethod(audio.classRef(), methodId, id, javaName.get(), javaPath.get(), javaLoop);
        else
            env->CallStaticVoidMethod(audio.classRef(), methodId, javaName.get(), javaPath.get(), javaLoop);
    }
    audio.finish(env, method);
}

template <typename... Args> bool callBoolean(Method method, Args... args) {
    JavaAudio& audio = JavaAudio::instance();
    JNIEnv* env = nullptr;
    jmethodID id = nullptr;
    if (!audio.prepare(method, env, id))
        return false;
    const jboolean result = env->CallStaticBooleanMethod(audio.classRef(), id, args...);
    const bool threw = env->ExceptionCheck();
    audio.finish(env, method);
    return !threw && result == JNI_TRUE;
}

// The engine's ids count up from 1 and never come near 2^31 in one run.
jint javaId(unsigned id) { return static_cast<jint>(id); }

} // namespace

void JniAudioBackend::preloadMusic(const std::string& name, const std::string& path) {
    callWithName(Method::PreloadMusic, name, path);
}

void JniAudioBackend::playMusic(const std::string& name, const std::string& path, bool loop) {
    callPlay(Method::PlayMusic, 0, name, path, loop);
}

void JniAudioBackend::stopMusic(bool release) { callVoid(Method::StopMusic, release ? JNI_TRUE : JNI_FALSE); }

void JniAudioBackend::pauseMusic() { callVoid(Method::PauseMusic); }

void JniAudioBackend::resumeMusic() { callVoid(Method::ResumeMusic); }

bool JniAudioBackend::isMusicPlaying() const { return callBoolean(Method::IsMusicPlaying); }

void JniAudioBackend::setMusicVolume(float volume) { callVoid(Method::SetMusicVolume, jfloat(volume)); }

void JniAudioBackend::preloadEffect(const std::string& name, const std::string& path) {
    callWithName(Method::PreloadEffect, name, path);
}

void JniAudioBackend::playEffect(unsigned id, const std::string& name, const std::string& path, bool loop) {
    callPlay(Method::PlayEffect, javaId(id), name, path, loop);
}

void JniAudioBackend::stopEffect(unsigned id) { callVoid(Method::StopEffect, javaId(id)); }

void JniAudioBackend::stopAllEffects() { callVoid(Method::StopAllEffects); }

bool JniAudioBackend::isEffectPlaying(unsigned id) const { return callBoolean(Method::IsEffectPlaying, javaId(id)); }

void JniAudioBackend::setEffectsVolume(float volume) { callVoid(Method::SetEffectsVolume, jfloat(volume)); }

void JniAudioBackend::unloadEffect(const std::string& name, const std::string& path) {
    callWithName(Method::UnloadEffect, name, path);
}
