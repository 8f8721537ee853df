#include "hosts/desktop/app/WindowHost.hpp"

#include "engine/assets/FileUtils.hpp"
#include "engine/audio/AudioEngine.hpp"
#include "engine/audio/SdlMixerAudioBackend.hpp"
#include "engine/base/Log.hpp"
#include "engine/base/RefPtr.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/PngFileWriter.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/SurfaceLimits.hpp"
#include "engine/core/scene/Director.hpp"
#include "engine/storage/UserDefault.hpp"
#include "game/core/bridge/GlThreadQueue.hpp"
#include "game/core/bridge/PictureSharing.hpp"
#include "game/core/dialogs/GentleNotice.hpp"
#include "game/core/services/GameServices.hpp"
#include "game/core/strings/DeviceLanguage.hpp"
#include "game/core/strings/LocalisedStrings.hpp"
#include "hosts/desktop/overlay/BusyOverlay.hpp"
#include "hosts/desktop/script/ScriptRecorder.hpp"
#include "hosts/desktop/app/InGameDialogs.hpp"
#include "hosts/desktop/app/InGameGateAnswers.hpp"
#include "hosts/desktop/app/LaunchFeedback.hpp"
#include "hosts/desktop/app/SdlGLContext.hpp"
#include "hosts/desktop/app/SdlInput.hpp"
#include "hosts/desktop/app/WindowIcon.hpp"
#include "hosts/desktop/Version.hpp"
#include "hosts/desktop/services/DesktopBridge.hpp"
#include "hosts/desktop/services/GatedBridge.hpp"
#include "hosts/desktop/services/GrownUpsGate.hpp"
#include "hosts/desktop/services/Locale.hpp"
#include "hosts/desktop/services/PromoSettings.hpp"
#include "hosts/desktop/services/SessionLog.hpp"
#include "hosts/desktop/services/SettingsFile.hpp"
#include "hosts/desktop/services/Spawn.hpp"
#include "hosts/desktop/services/WindowPlacement.hpp"
#include "hosts/desktop/services/XdgPaths.hpp"

#include <SDL.h>

#include <cstdlib>
#include <ctime>
#include <iostream>
#include <cstring>
#include <optional>

namespace desktop {

namespace {

constexpr Uint32 kFrameMs = 16; ///< pacing where vsync is missing
constexpr const char* kLogFileName = "tiny-clinic.log";
constexpr int kPlacementFrames = 120; ///< how long a window manager may take to frame the window

/// Fresh questions from random_device; TINY_CLINIC_GATE_SEED=N makes them
/// those of seeds N, N+1, ... so a test at the real window can answer them.
GrownUpsGate::SeedSource gateSeeds(const Environment& env) {
    const std::string seed = env.get("TINY_CLINIC_GATE_SEED");
    if (seed.empty() || seed.find_first_not_of("0123456789") != std::string::npos || seed.size() > 9) return {};
    return [next = std::uint32_t(std::stoul(seed))]() mutable { return next++; };
}

/// Everything the window's event loop works on.
class WindowHost {
public:
    WindowHost(const Options& options, std::string dataDir, std::string resourceDir, const SessionLog& log,
               engine::AppRunner::Factory factory, WindowHooks hooks)
        : m_options(options), m_resourceDir(std::move(resourceDir)), m_dataDir(std::move(dataDir)), m_log(log),
          m_runner(std::move(factory)), m_hooks(std::move(hooks)) {}
    ~WindowHost();

    bool start();
    void run();

private:
    void setUpFiles();
    bool fitsTheDriver() const;
    void loadSettings();
    std::string keptLanguage();
    WindowSize initialWindowSize() const;
    bool openWindow(std::string& error);
    void settlePlacement();
    void setUpServices();
    void setFullscreen(bool on);
    void surfaceChanged();
    void rememberWindowSize();
    void saveSettings();
    bool startRecording();
    void startInput();
    void handle(const SDL_Event& event);
    void handleWindow(const SDL_WindowEvent& event);
    void drawOverlay(engine::Renderer& renderer);
    void frame();
    void saveScreenshot();
    void pace(Uint32 frameStart) const;

    Options m_options;
    std::string m_resourceDir;
    std::string m_dataDir;
    const SessionLog& m_log;
    SettingsFile m_settings;
    std::optional<WindowSize> m_windowedSize; ///< last size outside full screen, saved at exit
    std::unique_ptr<SdlGLContext> m_context; ///< outlives the runner, which frees GL objects in it
    engine::AppRunner m_runner;
    WindowHooks m_hooks;
    std::unique_ptr<driver::ScriptRecorder> m_recorder; ///< with --record only
    std::unique_ptr<InGameDialogs> m_dialogs;
    std::unique_ptr<DesktopBridge> m_bridge;
    std::unique_ptr<InGameGateAnswers> m_gateAnswers;
    std::unique_ptr<GrownUpsGate> m_gate;
    std::unique_ptr<GatedBridge> m_gatedBridge; ///< what the game calls: m_bridge behind the gate
    engine::RefPtr<BusyOverlay> m_busy;
    std::unique_ptr<SdlInput> m_input; ///< made in start(), once the recorder is there
    bool m_quit = false;
    bool m_minimised = false;
    Uint32 m_lastOverlayTicks = 0;
    long m_frames = 0;
    int m_placementFrames = 0; ///< frames left to wait for the window manager's frame
};

WindowHost::~WindowHost() {
    setPlatformBridge(nullptr);
    m_busy = nullptr;
    StderrToFile quiet(m_log.descriptor());
    engine::AudioEngine::instance().end();
}

bool WindowHost::start() {
    std::string error;
    loadSettings();
    setUpFiles();
    if (!openWindow(error)) {
        std::cerr << "tiny-clinic: " << error << "\n";
        return false;
    }
    if (!fitsTheDriver()) return false;
    setWindowIcon(m_context->window(), windowIconPath(m_resourceDir, kAppId));
    completeLaunchFeedback(m_context->window());
    rememberWindowSize();
    setUpServices();
    if (!startRecording()) return false;
    startInput();
    // A recording counts frames, so the game must step by whole frames as the
    // headless replay does, however long a frame really took.
    engine::Director::getInstance()->setFixedClock(m_recorder != nullptr);
    m_busy = BusyOverlay::create();
    m_runner.setOverlayDraw([this](engine::Renderer& renderer) { drawOverlay(renderer); });
    if (!m_runner.surfaceCreated(*m_context, m_context->pixelWidth(), m_context->pixelHeight())) {
        std::cerr << "tiny-clinic: the game did not start (see " << (m_log.isOpen() ? m_log.path() : "the lines above")
                  << ")\n";
        return false;
    }
    // Only now: the design comes from the window the game launched in, and
    // full screen then shows that design with bars.
    if (m_options.fullscreen) setFullscreen(true);
    return true;
}

bool WindowHost::fitsTheDriver() const {
    const engine::SurfaceLimits limits =
        m_context->makeCurrent() ? engine::SurfaceLimits::ofCurrentContext() : engine::SurfaceLimits{};
    if (limits.fits(m_context->pixelWidth(), m_context->pixelHeight())) return true;
    std::cerr << "tiny-clinic: a window of " << m_context->pixelWidth() << "x" << m_context->pixelHeight()
              << " pixels is more than this GL driver can draw (" << limits.describe() << "); try a smaller --size\n";
    return false;
}

void WindowHost::loadSettings() {
    m_settings = SettingsFile::load(settingsPath(defaultConfigDir(Environment()), m_dataDir));
}

// --lang CODE is kept for the windows started later without it; --lang auto
// forgets it, so the locale decides again.
std::string WindowHost::keptLanguage() {
    bool changed = false;
    if (m_options.languageAuto) {
        changed = m_settings.remove("lang");
    } else if (!m_options.language.empty() && m_settings.get("lang") != m_options.language) {
        m_settings.set("lang", m_options.language);
        changed = true;
    }
    if (changed) m_settings.save();
    return m_settings.get("lang");
}

WindowSize WindowHost::initialWindowSize() const {
    if (m_options.width) return {m_options.width, m_options.height};
    if (auto remembered = parseWindowSize(m_settings.get("window-size"))) return *remembered;
    return {kWindowWidth, kWindowHeight};
}

// The size asked for with --size is the size made; a remembered or default
// one shrinks, keeping its shape, until the window and its title bar fit the
// screen's usable area (without panels and docks).
bool WindowHost::openWindow(std::string& error) {
    const WindowSize size = initialWindowSize();
    SDL_Rect usable{};
    const bool knowsArea = SDL_GetDisplayUsableBounds(0, &usable) == 0;
    ScreenBox place{int(SDL_WINDOWPOS_CENTERED), int(SDL_WINDOWPOS_CENTERED), size.width, size.height};
    if (knowsArea) {
        const ScreenBox area{usable.x, usable.y, usable.w, usable.h};
        place = m_options.width ? centreWindow(size, area, kUsualBorders) : placeWindow(size, area, kUsualBorders);
        // A window manager puts a new window's frame where the window asks to be.
        place.x -= kUsualBorders.left;
        place.y -= kUsualBorders.top;
    }
    StderrToFile quiet(m_log.descriptor());
    m_context = SdlGLContext::create("Tiny Clinic", place.x, place.y, place.width, place.height, error);
    if (!m_context) return false;
    m_placementFrames = knowsArea ? kPlacementFrames : 0;
    return true;
}

// The frame's real size is known only once the window manager has framed the
// window, a few frames after it opens: a frame other than assumed moves or
// shrinks the window again, once. Without a window manager (no frame) the
// window stays as made.
void WindowHost::settlePlacement() {
    if (m_placementFrames <= 0) return;
    --m_placementFrames;
    SDL_Window* window = m_context->window();
    FrameBorders frame;
    SDL_Rect usable{};
    if (SDL_GetWindowFlags(window) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED)) m_placementFrames = 0;
    if (m_placementFrames <= 0) return;
    if (SDL_GetWindowBordersSize(window, &frame.top, &frame.left, &frame.bottom, &frame.right) != 0) return;
    if (frame.top + frame.left + frame.bottom + frame.right == 0) return;
    if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window), &usable) != 0) return;
    m_placementFrames = 0;
    WindowSize now;
    m_context->windowSize(now.width, now.height);
    const ScreenBox area{usable.x, usable.y, usable.w, usable.h};
    const ScreenBox place = m_options.width ? centreWindow(now, area, frame) : placeWindow(now, area, frame);
    int x = 0, y = 0;
    SDL_GetWindowPosition(window, &x, &y);
    const bool fits = x - frame.left >= usable.x && y - frame.top >= usable.y &&
                      x + now.width + frame.right <= usable.x + usable.w &&
                      y + now.height + frame.bottom <= usable.y + usable.h;
    if (fits) return;
    engine::logInfo("HOST", "window %dx%d at %d,%d with its frame does not fit the usable %dx%d at %d,%d: now %dx%d at %d,%d",
                    now.width, now.height, x, y, usable.w, usable.h, usable.x, usable.y, place.width, place.height,
                    place.x, place.y);
    if (place.width != now.width || place.height != now.height) SDL_SetWindowSize(window, place.width, place.height);
    SDL_SetWindowPosition(window, place.x, place.y);
}

void WindowHost::setFullscreen(bool on) {
    if (SDL_SetWindowFullscreen(m_context->window(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        engine::log("HOST", "cannot %s full screen: %s", on ? "enter" : "leave", SDL_GetError());
        return;
    }
    // Some window systems report the new size late or not at all.
    surfaceChanged();
}

void WindowHost::surfaceChanged() {
    m_runner.surfaceResized(m_context->pixelWidth(), m_context->pixelHeight());
    // The GL driver may learn of the new drawable size only from a viewport
    // call, and the renderer skips one that did not change: set them all again.
    if (engine::Renderer* renderer = m_runner.renderer(); renderer && m_context->makeCurrent()) renderer->resetState();
}

void WindowHost::rememberWindowSize() {
    if (SDL_GetWindowFlags(m_context->window()) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED)) return;
    WindowSize size;
    m_context->windowSize(size.width, size.height);
    if (parseWindowSize(formatWindowSize(size))) m_windowedSize = size;
}

void WindowHost::saveSettings() {
    if (!m_windowedSize) return;
    const std::string size = formatWindowSize(*m_windowedSize);
    if (m_settings.get("window-size") == size) return;
    m_settings.set("window-size", size);
    m_settings.save();
}

void WindowHost::setUpFiles() {
    GameServicesConfig services;
    services.resourceRoot = m_resourceDir;
    services.writableDir = m_dataDir;
    services.language = chooseLanguage(m_options.language, keptLanguage(), Environment());
    GameServices::install(std::move(services));
}

void WindowHost::setUpServices() {
    const Environment env;
    DesktopServicesConfig config;
    config.albumFolder = albumDir(env);
    config.promoUrl = resolvePromoUrl(m_options.promoUrl, env.get("TINY_CLINIC_PROMO_URL"), m_settings.path());
    m_dialogs = std::make_unique<InGameDialogs>();
    m_bridge = std::make_unique<DesktopBridge>(config, *m_dialogs, [this] { m_quit = true; });
    m_bridge->setTroubleNotice(&dialogs::GentleNotice::show);
    m_gateAnswers = std::make_unique<InGameGateAnswers>();
    m_gate = std::make_unique<GrownUpsGate>(*m_gateAnswers, gateSeeds(env));
    // Recording, the pause after wrong answers runs on the frames, as in the replay.
    GatedBridge::Clock clock;
    if (!m_options.recordPath.empty()) clock = [this] { return m_frames / 60.0; };
    m_gatedBridge = std::make_unique<GatedBridge>(*m_bridge, *m_gate, std::move(clock));
    m_gatedBridge->setPauseNotice([this](int) {
        const localisation::LocalisedStrings& table = *localisation::LocalisedStrings::current();
        m_dialogs->ask(GateQuestion::title(table),
                       table.valueForString("Three wrong answers: wait a few seconds, then try again."),
                       {table.valueForString("OK")}, [](int) {});
    });
    GameServicesConfig services;
    services.bridge = m_gatedBridge.get();
    {
        // ALSA prints its probing of absent devices to stderr.
        StderrToFile quiet(m_log.descriptor());
        services.audio = std::make_unique<engine::SdlMixerAudioBackend>();
    }
    GameServices::install(std::move(services));
}

bool WindowHost::startRecording() {
    if (m_options.recordPath.empty()) return true;
    driver::ScriptRecorder::Sink sink = driver::ScriptRecorder::fileSink(m_options.recordPath);
    if (!sink) {
        std::cerr << "tiny-clinic: cannot write the recording '" << m_options.recordPath << "'\n";
        return false;
    }
    m_recorder = std::make_unique<driver::ScriptRecorder>(std::move(sink));
    const std::time_t now = std::time(nullptr);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S UTC", std::gmtime(&now));
    int width = m_context->pixelWidth(), height = m_context->pixelHeight();
    driver::ScriptRecorder::replaySize(width, height);
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    m_recorder->comment(std::string("Tiny Clinic session recorded ") + stamp + ", waits in frames of 1/60 s.");
    m_recorder->comment("Replay: tiny-clinic --headless --size " + size + " --lang " + localisation::deviceLanguage() +
                        " --script THIS_FILE");
    m_recorder->comment("Album counter at the start: " +
                        std::to_string(engine::UserDefault::instance().getIntegerForKey(PictureSharing::kAlbumCounterKey, 0)));
    m_bridge->setAlbumReportListener([this](bool saved) { m_recorder->albumReply(saved); });
    // The dialogs' presses are no touches of the scene: their answers are written instead.
    m_recorder->holdGateQuestions();
    m_gatedBridge->setOutcomeListener([this](GateOutcome outcome) {
        using End = driver::ScriptRecorder::GateEnd;
        m_recorder->gateAnswered(outcome == GateOutcome::Right   ? End::Right
                                 : outcome == GateOutcome::Wrong ? End::Wrong
                                                                 : End::Closed);
    });
    m_bridge->setExitAnswerListener([this](bool leave) { m_recorder->exitAnswered(leave); });
    return true;
}

void WindowHost::startInput() {
    SdlInput::Window window;
    window.windowUnits = [this] {
        int width = 1, height = 1;
        m_context->windowSize(width, height);
        return engine::Size(float(width), float(height));
    };
    window.pixels = [this] { return engine::Size(float(m_context->pixelWidth()), float(m_context->pixelHeight())); };
    window.toggleFullscreen = [this] {
        setFullscreen(!(SDL_GetWindowFlags(m_context->window()) & SDL_WINDOW_FULLSCREEN));
    };
    m_input = std::make_unique<SdlInput>(std::move(window), m_recorder.get());
    m_input->openAccelerometer();
}

void WindowHost::run() {
    while (!m_quit) {
        if (m_hooks.beforeFrame) m_hooks.beforeFrame(m_frames);
        const Uint32 frameStart = SDL_GetTicks();
        SDL_Event event;
        // In the background nothing draws: sleep until the window is back.
        if (m_minimised && SDL_WaitEventTimeout(&event, 100)) handle(event);
        while (SDL_PollEvent(&event)) handle(event);
        if (m_quit) break;
        frame();
        if (m_options.frames >= 0 && m_frames >= m_options.frames) break;
        pace(frameStart);
    }
    saveSettings();
    if (m_recorder) m_recorder->finish();
    if (m_hooks.afterRun) m_hooks.afterRun(m_runner);
    if (!m_options.screenshotPath.empty()) saveScreenshot();
}

void WindowHost::frame() {
    if (m_minimised) return;
    settlePlacement();
    m_input->feedShake();
    // Recording, a picture being written is finished first, as the headless
    // replay finishes it: the album's answer then comes at the same frame in
    // both, and is written before the input that caused it.
    if (m_recorder) engine::PngFileWriter::instance().waitUntilIdle();
    GlThreadQueue::instance().drain();
    // A launcher that failed is told at once; with none running this costs nothing.
    reapChildren();
    m_runner.drawFrame();
    ++m_frames;
    if (m_recorder) m_recorder->frameRan();
}

void WindowHost::pace(Uint32 frameStart) const {
    const Uint32 spent = SDL_GetTicks() - frameStart;
    if (spent < kFrameMs) SDL_Delay(kFrameMs - spent);
}

void WindowHost::handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) m_quit = true;
    if (event.type == SDL_WINDOWEVENT) handleWindow(event.window);
    m_input->handle(event);
}

void WindowHost::handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        if (m_minimised) return;
        m_minimised = true;
        m_runner.enterBackground();
        if (m_recorder) m_recorder->background();
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED:
        if (!m_minimised) return;
        m_minimised = false;
        m_runner.enterForeground();
        if (m_recorder) m_recorder->foreground();
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        surfaceChanged();
        rememberWindowSize();
        if (m_recorder) m_recorder->resize(m_context->pixelWidth(), m_context->pixelHeight());
        break;
    default: break;
    }
}

void WindowHost::drawOverlay(engine::Renderer& renderer) {
    const Uint32 now = SDL_GetTicks();
    const float seconds = m_lastOverlayTicks ? (now - m_lastOverlayTicks) / 1000.0f : 0.0f;
    m_lastOverlayTicks = now;
    if (!m_bridge->isBusy()) return;
    m_busy->setContentSize(engine::Director::getInstance()->getWinSize());
    m_busy->advance(seconds);
    m_busy->visit(renderer, engine::AffineTransform::identity());
}

void WindowHost::saveScreenshot() {
    engine::Renderer* renderer = m_runner.renderer();
    if (!renderer || !m_context->makeCurrent()) return;
    engine::Director::getInstance()->drawScene();
    renderer->bindWindowTarget();
    const auto image = renderer->readTargetImage();
    if (!image || !image->saveToFile(m_options.screenshotPath, false))
        engine::log("HOST", "cannot write the screenshot '%s'", m_options.screenshotPath.c_str());
}

} // namespace

namespace {

/// The data folder (--data, else the XDG one), created, ending with '/'.
std::string dataFolder(const Options& options) {
    std::string dir = options.dataDir.empty() ? defaultDataDir(Environment()) : options.dataDir;
    if (dir.back() != '/') dir += '/';
    if (!makeDirectories(dir)) engine::log("HOST", "cannot create the data folder '%s'", dir.c_str());
    return dir;
}

/// While it lives, SDL's own messages go into the game's log, its errors as problems.
class SdlMessagesToLog {
public:
    SdlMessagesToLog() {
        SDL_LogGetOutputFunction(&m_previous, &m_previousData);
        SDL_LogSetOutputFunction(&SdlMessagesToLog::write, nullptr);
    }
    ~SdlMessagesToLog() { SDL_LogSetOutputFunction(m_previous, m_previousData); }
    SdlMessagesToLog(const SdlMessagesToLog&) = delete;
    SdlMessagesToLog& operator=(const SdlMessagesToLog&) = delete;

private:
    static void write(void*, int, SDL_LogPriority priority, const char* message) {
        if (priority >= SDL_LOG_PRIORITY_ERROR) engine::log("SDL", "%s", message);
        else engine::logInfo("SDL", "%s", message);
    }

    SDL_LogOutputFunction m_previous = nullptr;
    void* m_previousData = nullptr;
};

/// SDL falls back to drivers that show nothing when no window system
/// answers; only a user who asks for one by name gets it.
bool isInvisibleDriver(const char* driver) {
    if (!driver || (std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0)) return false;
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    return !asked || std::strstr(asked, driver) == nullptr;
}

/// Starts SDL's video with a window system to show the game on; else one
/// line on the terminal naming --headless.
bool startVideo(const SessionLog& log) {
    std::string why;
    {
        StderrToFile quiet(log.descriptor());
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) why = SDL_GetError();
        else if (isInvisibleDriver(SDL_GetCurrentVideoDriver())) why = "no X11 or Wayland display answers";
        if (!why.empty()) SDL_Quit();
        else SDL_InitSubSystem(SDL_INIT_SENSOR);
    }
    if (why.empty()) return true;
    std::cerr << "tiny-clinic: no display to open the window on (" << why
              << "); to play a script without one, use --headless --script FILE\n";
    return false;
}

} // namespace

int runWindowed(const Options& options, const std::string& resourceDir, engine::AppRunner::Factory factory,
                WindowHooks hooks) {
    // The window class the desktop matches to the installed desktop file and
    // icon. SDL reads these from the environment when video starts; a value
    // the user set stays.
    setenv("SDL_VIDEO_X11_WMCLASS", kAppId, 0);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", kAppId, 0);
    const std::string dataDir = dataFolder(options);
    const SessionLog log(dataDir + kLogFileName, options.verbose);
    const SdlMessagesToLog sdlMessages;
    if (!startVideo(log)) return 1;
    int status = 1;
    {
        WindowHost host(options, dataDir, resourceDir, log, std::move(factory), std::move(hooks));
        if (host.start()) {
            host.run();
            status = 0;
        }
    }
    StderrToFile quiet(log.descriptor());
    SDL_Quit();
    return status;
}

} // namespace desktop
