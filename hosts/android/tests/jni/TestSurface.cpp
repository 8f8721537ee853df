// Test-only natives of com.tinyclinic.test.TestSurface: what GLSurfaceView
// does on a phone, done headless. An EGL pbuffer surface and a GL ES 2
// context are made current on the calling thread, so framebuffer 0 is a
// real window-like surface; the shipped library then draws into it exactly
// as into the phone's surface, and the test reads its pixels back.

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>
#include <jni.h>

#include <cstdio>
#include <unistd.h>
#include <vector>

namespace {

EGLDisplay s_display = EGL_NO_DISPLAY;
EGLSurface s_surface = EGL_NO_SURFACE;
EGLContext s_context = EGL_NO_CONTEXT;
int s_width = 0;
int s_height = 0;
int s_savedStderr = -1;

EGLDisplay openDisplay() {
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    EGLDisplay display = EGL_NO_DISPLAY;
    if (getPlatformDisplay)
        display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr))
        return EGL_NO_DISPLAY;
    return display;
}

void destroy() {
    if (s_display == EGL_NO_DISPLAY)
        return;
    eglMakeCurrent(s_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (s_context != EGL_NO_CONTEXT)
        eglDestroyContext(s_display, s_context);
    if (s_surface != EGL_NO_SURFACE)
        eglDestroySurface(s_display, s_surface);
    s_context = EGL_NO_CONTEXT;
    s_surface = EGL_NO_SURFACE;
}

} // namespace

extern "C" {

JNIEXPORT jboolean JNICALL Java_com_tinyclinic_test_TestSurface_create(JNIEnv*, jclass, jint width, jint height) {
    destroy();
    if (s_display == EGL_NO_DISPLAY)
        s_display = openDisplay();
    if (s_display == EGL_NO_DISPLAY || !eglBindAPI(EGL_OPENGL_ES_API))
        return JNI_FALSE;
    const EGLint wanted[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT, EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,
                             EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    if (!eglChooseConfig(s_display, wanted, &config, 1, &count) || count < 1)
        return JNI_FALSE;
    const EGLint size[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    s_surface = eglCreatePbufferSurface(s_display, config, size);
    const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    s_context = eglCreateContext(s_display, config, EGL_NO_CONTEXT, version);
    if (s_surface == EGL_NO_SURFACE || s_context == EGL_NO_CONTEXT ||
        !eglMakeCurrent(s_display, s_surface, s_surface, s_context)) {
        destroy();
        return JNI_FALSE;
    }
    s_width = width;
    s_height = height;
    return JNI_TRUE;
}

// The surface changes size and the context stays, as in GLSurfaceView's onSurfaceChanged.
JNIEXPORT jboolean JNICALL Java_com_tinyclinic_test_TestSurface_resize(JNIEnv*, jclass, jint width, jint height) {
    if (s_context == EGL_NO_CONTEXT)
        return JNI_FALSE;
    EGLint configId = 0;
    eglQueryContext(s_display, s_context, EGL_CONFIG_ID, &configId);
    const EGLint byId[] = {EGL_CONFIG_ID, configId, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    if (!eglChooseConfig(s_display, byId, &config, 1, &count) || count < 1)
        return JNI_FALSE;
    const EGLint size[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    EGLSurface surface = eglCreatePbufferSurface(s_display, config, size);
    if (surface == EGL_NO_SURFACE || !eglMakeCurrent(s_display, surface, surface, s_context))
        return JNI_FALSE;
    eglDestroySurface(s_display, s_surface);
    s_surface = surface;
    s_width = width;
    s_height = height;
    return JNI_TRUE;
}

// The context is lost, as when Android takes it away in the background.
JNIEXPORT void JNICALL Java_com_tinyclinic_test_TestSurface_destroy(JNIEnv*, jclass) { destroy(); }

// The surface as ARGB ints, top row first (as a picture is stored).
JNIEXPORT jintArray JNICALL Java_com_tinyclinic_test_TestSurface_readPixels(JNIEnv* env, jclass) {
    std::vector<unsigned char> rgba(std::size_t(s_width) * s_height * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, s_width, s_height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    std::vector<jint> argb(std::size_t(s_width) * s_height);
    for (int y = 0; y < s_height; ++y) {
        for (int x = 0; x < s_width; ++x) {
            const unsigned char* p = &rgba[(std::size_t(s_height - 1 - y) * s_width + x) * 4];
            argb[std::size_t(y) * s_width + x] = jint(0xff000000u | unsigned(p[0]) << 16 | unsigned(p[1]) << 8 | p[2]);
        }
    }
    jintArray result = env->NewIntArray(jsize(argb.size()));
    if (result)
        env->SetIntArrayRegion(result, 0, jsize(argb.size()), argb.data());
    return result;
}

// The shipped library writes its log to stderr off the phone; the test reads it back from a file.
JNIEXPORT jboolean JNICALL Java_com_tinyclinic_test_TestSurface_captureStderr(JNIEnv* env, jclass, jstring path) {
    const char* chars = env->GetStringUTFChars(path, nullptr);
    if (!chars)
        return JNI_FALSE;
    std::fflush(stderr);
    if (s_savedStderr < 0)
        s_savedStderr = dup(2);
    const bool ok = std::freopen(chars, "w", stderr) != nullptr;
    env->ReleaseStringUTFChars(path, chars);
    return ok ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_com_tinyclinic_test_TestSurface_restoreStderr(JNIEnv*, jclass) {
    std::fflush(stderr);
    if (s_savedStderr >= 0)
        dup2(s_savedStderr, 2);
}

} // extern "C"
