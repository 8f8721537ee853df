/*
 * Builds an off-screen GL ES 2 context in stages: display, config, context, then a texture-backed
 * framebuffer that stands in for the window. create() runs all the stages, while recreate()
 * repeats just the last two on the display and config it kept. A failed stage returns null or
 * false, and the destructor cleans up whatever had been made. The display is shared between
 * contexts and counted, so it closes with the last of them.
 */
#include "engine/render/HeadlessGLContext.hpp"

#include "engine/base/Log.hpp"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>

#include <cstring>
#include <dlfcn.h>
#include <link.h>

namespace engine {

namespace {

// Contexts alive on the shared display. The last one to go terminates it, so
// the driver's screen, its rasteriser threads and its shader-cache thread are
// joined while the process still runs normally, not left running into exit
// (where the leak checker has to stop them all).
int s_openContexts = 0;

// eglTerminate unloads the GL driver Mesa loaded for the display; what the
// driver keeps in its own globals would then look leaked to the leak checker
// (and its frames could not be named). Pinning the loaded driver keeps its
// memory where it was: the driver stays mapped until the process ends.
void pinLoadedGLDrivers() {
    // Must run before eglTerminate, while the drivers are still mapped. RTLD_NOLOAD makes dlopen
    // find a library that is already loaded instead of loading one, and RTLD_NODELETE then keeps
    // it mapped. Returning 0 continues the walk to the next library.
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            const char* name = info->dlpi_name;
            if (name && std::strstr(name, "_dri.so")) dlopen(name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

// An initialised display, or EGL_NO_DISPLAY. The extension function is looked up at run time
// because EGL need not offer it; without it, or when it yields nothing, the default display is
// tried.
EGLDisplay openDisplay() {
    auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
        eglGetProcAddress("eglGetPlatformDisplayEXT"));
    EGLDisplay display = EGL_NO_DISPLAY;
    if (getPlatformDisplay) {
        display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    }
    if (display == EGL_NO_DISPLAY) display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    if (display == EGL_NO_DISPLAY) return EGL_NO_DISPLAY;
    EGLint major = 0, minor = 0;
    if (!eglInitialize(display, &major, &minor)) return EGL_NO_DISPLAY;
    return display;
}

// Prefers an 8-bit RGBA config that can also back a pbuffer, which createContext() needs where
// surfaceless contexts are unsupported. The second list asks for surface type 0, which matches
// configs of any surface kind, and sets no colour sizes: drawing goes to the FBO, whose format
// does not depend on the config.
EGLConfig chooseConfig(EGLDisplay display) {
    const EGLint withPbuffer[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT, EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,
                                  EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8,
                                  EGL_NONE};
    const EGLint anySurface[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT, EGL_SURFACE_TYPE, 0, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    if (eglChooseConfig(display, withPbuffer, &config, 1, &count) && count > 0) return config;
    if (eglChooseConfig(display, anySurface, &config, 1, &count) && count > 0) return config;
    return nullptr;
}

bool hasExtension(EGLDisplay display, const char* name) {
    const char* all = eglQueryString(display, EGL_EXTENSIONS);
    return all && std::strstr(all, name) != nullptr;
}

} // namespace

std::unique_ptr<HeadlessGLContext> HeadlessGLContext::create(int width, int height) {
    if (width <= 0 || height <= 0) {
        log("GL", "headless context: bad size %dx%d", width, height);
        return nullptr;
    }
    std::unique_ptr<HeadlessGLContext> context(new HeadlessGLContext());
    context->m_width = width;
    context->m_height = height;
    context->m_display = openDisplay();
    // Returning here is harmless to the count: with no display the destructor leaves before it
    // decrements.
    if (!context->m_display) {
        log("GL", "headless context: no EGL display");
        return nullptr;
    }
    ++s_openContexts; // from here on the destructor balances it
    if (!eglBindAPI(EGL_OPENGL_ES_API)) {
        log("GL", "headless context: GL ES API unavailable");
        return nullptr;
    }
    context->m_config = chooseConfig(context->m_display);
    if (!context->m_config) {
        log("GL", "headless context: no GL ES 2 config");
        return nullptr;
    }
    if (!context->createContext()) return nullptr;
    return context;
}

// The context goes first because destroying it needs the display still open. With two contexts
// alive, the first destructor takes the count from 2 to 1 and leaves the display running for the
// other.
HeadlessGLContext::~HeadlessGLContext() {
    destroyContext();
    if (!m_display) return;
    if (--s_openContexts == 0) {
        pinLoadedGLDrivers();
        eglTerminate(m_display);
        eglReleaseThread();
    }
}

// Makes the context, makes it current and builds the window target, in that order, since the GL
// calls of the last step need a current context. On failure no context is left, so isAlive() is
// false.
bool HeadlessGLContext::createContext() {
    const EGLint attributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    m_context = eglCreateContext(m_display, m_config, EGL_NO_CONTEXT, attributes);
    if (m_context == EGL_NO_CONTEXT) {
        m_context = nullptr;
        log("GL", "headless context: eglCreateContext failed (0x%x)", eglGetError());
        return false;
    }
    if (!hasExtension(m_display, "EGL_KHR_surfaceless_context")) {
        const EGLint pbuffer[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
        m_surface = eglCreatePbufferSurface(m_display, m_config, pbuffer);
    }
    if (!makeCurrent()) {
        // The error code is read before destroyContext(), whose own EGL calls would replace it.
        log("GL", "headless context: eglMakeCurrent failed (0x%x)", eglGetError());
        destroyContext();
        return false;
    }
    return createWindowTarget();
}

// Needs the context current and leaves the new framebuffer bound, cleared to opaque black. Its
// binds and viewport call go straight to GL, so a GLStateCache filled earlier no longer matches
// until its reset(). An incomplete framebuffer destroys the whole context, not just the target.
bool HeadlessGLContext::createWindowTarget() {
    glGenTextures(1, &m_colorTexture);
    glBindTexture(GL_TEXTURE_2D, m_colorTexture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, m_width, m_height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glGenFramebuffers(1, &m_fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, m_fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_colorTexture, 0);
    glBindTexture(GL_TEXTURE_2D, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        log("GL", "headless context: window framebuffer %dx%d incomplete", m_width, m_height);
        destroyContext();
        return false;
    }
    glViewport(0, 0, m_width, m_height);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    return true;
}

bool HeadlessGLContext::resize(int width, int height) {
    // The checks run left to right, so nothing is touched for a bad size, and the deletes below
    // have a current context to act on.
    if (width <= 0 || height <= 0 || !m_context || !makeCurrent()) {
        log("GL", "headless context: cannot resize to %dx%d", width, height);
        return false;
    }
    glDeleteFramebuffers(1, &m_fbo);
    glDeleteTextures(1, &m_colorTexture);
    m_fbo = 0;
    m_colorTexture = 0;
    // Stored before the rebuild because createWindowTarget() reads the size from these members. If
    // that rebuild fails, the context is gone and the new size stays.
    m_width = width;
    m_height = height;
    return createWindowTarget();
}

bool HeadlessGLContext::makeCurrent() {
    if (!m_context) return false;
    EGLSurface surface = m_surface ? static_cast<EGLSurface>(m_surface) : EGL_NO_SURFACE;
    return eglMakeCurrent(m_display, surface, surface, static_cast<EGLContext>(m_context)) == EGL_TRUE;
}

// Does nothing without a context, so the destructor may follow an explicit call. The context is
// released first, as EGL puts off destroying one that is still current. The framebuffer and
// texture died with it, so their names are just zeroed; display and config stay for recreate().
void HeadlessGLContext::destroyContext() {
    if (!m_context) return;
    eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(m_display, static_cast<EGLContext>(m_context));
    if (m_surface) eglDestroySurface(m_display, static_cast<EGLSurface>(m_surface));
    m_context = nullptr;
    m_surface = nullptr;
    m_fbo = 0;
    m_colorTexture = 0;
}

bool HeadlessGLContext::recreate() {
    destroyContext();
    return createContext();
}

} // namespace engine
