#include "hosts/desktop/driver/HeadlessHost.hpp"

#include "engine/assets/FileUtils.hpp"
#include "engine/audio/AudioEngine.hpp"
#include "engine/audio/RecordingAudioBackend.hpp"
#include "engine/base/LogWatch.hpp"
#include "engine/nodes/RenderFrame.hpp"
#include "engine/render/HeadlessGLContext.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/PngFileWriter.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/SurfaceLimits.hpp"
#include "engine/core/scene/Director.hpp"
#include "engine/core/scene/Overlay.hpp"
#include "engine/core/scene/Scene.hpp"
#include "engine/storage/UserDefault.hpp"
#include "game/core/bridge/GlThreadQueue.hpp"
#include "game/core/bridge/RecordingPlatformBridge.hpp"
#include "game/core/bridge/PictureSharing.hpp"
#include "game/core/services/GameServices.hpp"
#include "game/core/strings/DeviceLanguage.hpp"
#include "hosts/desktop/driver/SceneDump.hpp"
#include "hosts/desktop/services/GatedBridge.hpp"
#include "hosts/desktop/services/GrownUpsGate.hpp"
#include "hosts/desktop/services/ScriptedGateAnswers.hpp"
#include "hosts/desktop/services/XdgPaths.hpp"

#include <fstream>

#include <unistd.h>

namespace driver {

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;

/// The keys every dump's "state" carries, null when the app reports none.
constexpr const char* kStateKeys[] = {"patientId", "musicOn", "patientNode", "insideViewNode"};

/// Bytes of the process now in memory, 0 where /proc cannot say. Under a
/// software GL this holds the textures too, so it is set beside their count.
std::size_t residentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0, resident = 0;
    if (!(statm >> pages >> resident)) return 0;
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

} // namespace

HeadlessHost::HeadlessHost(HeadlessConfig config, engine::AppRunner::Factory factory)
    : m_config(std::move(config)), m_runner(std::move(factory)) {
    if (m_config.dataDir.empty()) m_config.dataDir = m_config.outDir + "/data";
    if (m_config.language.empty()) m_config.language = "en";
}

HeadlessHost::~HeadlessHost() {
    // A picture still being written reaches its file and its platform call.
    engine::PngFileWriter::instance().waitUntilIdle();
    if (m_runner.isLaunched()) GlThreadQueue::instance().drain();
    if (m_framesFile) std::fclose(m_framesFile);
    setPlatformBridge(nullptr);
    engine::AudioEngine::instance().end();
    if (m_logSinkInstalled) engine::setLogSink(m_previousSink);
    if (m_logFile) std::fclose(m_logFile);
    m_problems.reset();
    if (m_warningsFile) std::fclose(m_warningsFile);
}

bool HeadlessHost::start(std::string& error) {
    if (!openOutputs(error)) return false;
    setUpEngine();
    m_context = engine::HeadlessGLContext::create(m_config.width, m_config.height);
    if (!m_context) {
        error = "no headless GL context (EGL surfaceless) of " + std::to_string(m_config.width) + "x" +
                std::to_string(m_config.height);
        return false;
    }
    const engine::SurfaceLimits limits = m_context->makeCurrent() ? engine::SurfaceLimits::ofCurrentContext()
                                                                  : engine::SurfaceLimits{};
    if (!limits.fits(m_config.width, m_config.height)) {
        error = "the size " + std::to_string(m_config.width) + "x" + std::to_string(m_config.height) +
                " is more than this GL driver can draw (" + limits.describe() + ")";
        return false;
    }
    m_runner.setFinishEachFrame(true);
    if (!m_runner.surfaceCreated(*m_context, m_config.width, m_config.height)) {
        error = "the application did not start (see log.txt)";
        return false;
    }
    return true;
}

bool HeadlessHost::openOutputs(std::string& error) {
    if (!desktop::makeDirectories(m_config.outDir) || !desktop::makeDirectories(m_config.dataDir)) {
        error = "cannot create '" + m_config.outDir + "' or '" + m_config.dataDir + "'";
        return false;
    }
    m_logFile = std::fopen(outPath("log.txt").c_str(), "w");
    m_framesFile = std::fopen(outPath("frames.csv").c_str(), "w");
    m_warningsFile = std::fopen(outPath("warnings.txt").c_str(), "w");
    if (!m_logFile || !m_framesFile || !m_warningsFile) {
        error = "cannot write into '" + m_config.outDir + "'";
        return false;
    }
    std::fputs("frame,scene,update_ms,draw_ms,event_ms,overdraw,texture_bytes,target_bytes,rss_bytes\n", m_framesFile);
    std::FILE* file = m_logFile;
    m_previousSink = engine::setLogSink({});
    engine::LogSink previous = m_previousSink;
    engine::setLogSink([file, previous](const std::string& line) {
        std::fprintf(file, "%s\n", line.c_str());
        std::fflush(file);
        if (previous) previous(line);
    });
    m_logSinkInstalled = true;
    std::FILE* warnings = m_warningsFile;
    m_problems = std::make_unique<engine::LogWatch>([warnings](const std::string& line) {
        std::fprintf(warnings, "%s\n", line.c_str());
        std::fflush(warnings);
    });
    return true;
}

void HeadlessHost::setUpEngine() {
    auto audio = std::make_unique<engine::RecordingAudioBackend>();
    audio->openFile(outPath("audio.log"));

    // The exit question is asked through the bridge: its line tells that one is open.
    m_bridge = std::make_unique<RecordingPlatformBridge>(
        [this, file = RecordingPlatformBridge::fileSink(outPath("bridge.log"))](const std::string& line) {
            if (line == "showExitConfirmDlg") m_exitDialogOpen = true;
            if (file) file(line);
        });
    m_gateAnswers = std::make_unique<desktop::ScriptedGateAnswers>();
    // Questions from a fixed sequence of seeds: the same script is the same run.
    m_gate = std::make_unique<desktop::GrownUpsGate>(*m_gateAnswers, [next = std::uint32_t(1)]() mutable {
        return next++;
    });
    // The pause after wrong answers runs on the frame clock, so a replay pauses alike.
    m_gatedBridge = std::make_unique<desktop::GatedBridge>(*m_bridge, *m_gate, [this] { return m_frame / 60.0; });

    GameServicesConfig services;
    services.resourceRoot = m_config.resourceDir;
    services.writableDir = m_config.dataDir;
    services.language = m_config.language;
    services.audio = std::move(audio);
    services.bridge = m_gatedBridge.get();
    GameServices::install(std::move(services));

    engine::Director* director = engine::Director::getInstance();
    director->setFixedClock(true);
    director->setAnimationInterval(kFrameSeconds);
}

// The run stays reproducible: a picture being written is finished before the
// next frame, so its completion always arrives one frame after the request.
// That wait is the worker's time, not the GL thread's, and is not counted.
void HeadlessHost::runFrame() {
    ++m_frame;
    engine::PngFileWriter::instance().waitUntilIdle();
    m_runner.runEvent([] { GlThreadQueue::instance().drain(); });
    m_runner.drawFrame();
    m_drawnOnce = m_drawnOnce || m_runner.lastTiming().drawn;
    writeFrameRow();
}

void HeadlessHost::writeFrameRow() {
    const engine::FrameTiming& t = m_runner.lastTiming();
    const std::string scene = gameSceneClass(engine::Director::getInstance()->getRunningScene());
    const engine::RenderFrame::GpuBytes gpu = engine::RenderFrame::gpuBytes();
    std::fprintf(m_framesFile, "%d,%s,%.3f,%.3f,%.3f,%.3f,%zu,%zu,%zu\n", m_frame, scene.c_str(), t.updateMs,
                 t.drawMs, t.eventMs, t.overdraw, gpu.textures, gpu.targets, residentBytes());
}

void HeadlessHost::touchDown(int id, engine::Vec2 point) {
    m_runner.runEvent([&] { engine::Director::getInstance()->handleTouchesBegin({&id, 1}, {&point, 1}); });
}

void HeadlessHost::touchMove(int id, engine::Vec2 point) {
    m_runner.runEvent([&] { engine::Director::getInstance()->handleTouchesMove({&id, 1}, {&point, 1}); });
}

void HeadlessHost::touchUp(int id, engine::Vec2 point) {
    m_runner.runEvent([&] { engine::Director::getInstance()->handleTouchesEnd({&id, 1}, {&point, 1}); });
}

void HeadlessHost::touchCancel(int id, engine::Vec2 point) {
    m_runner.runEvent([&] { engine::Director::getInstance()->handleTouchesCancel({&id, 1}, {&point, 1}); });
}

void HeadlessHost::keyBack() {
    m_runner.runEvent([] { engine::Director::getInstance()->handleKeyBack(); });
}

void HeadlessHost::keyMenu() {
    m_runner.runEvent([] { engine::Director::getInstance()->handleKeyMenu(); });
}

void HeadlessHost::accelerate(float x, float y, float z) {
    const engine::Acceleration sample{x, y, z, m_frame * kFrameSeconds};
    m_runner.runEvent([&] { engine::Director::getInstance()->handleAcceleration(sample); });
}

void HeadlessHost::enterBackground() {
    m_runner.runEvent([this] { m_runner.enterBackground(); });
}

void HeadlessHost::enterForeground() {
    m_runner.runEvent([this] { m_runner.enterForeground(); });
}

// What a phone does: the pause reaches the GL thread first (the render
// textures take their copies there), then the context goes, the surface is
// created again, and the app resumes. An app already in the background stays there.
void HeadlessHost::contextLost() {
    const bool wasInBackground = m_runner.isInBackground();
    enterBackground();
    m_runner.runEvent([this] {
        m_context->destroyContext();
        if (!m_context->recreate()) {
            engine::log("DRIVER", "context-lost: no new GL context");
            return;
        }
        m_runner.surfaceCreated(*m_context, m_config.width, m_config.height);
    });
    if (!wasInBackground) enterForeground();
}

void HeadlessHost::safeArea(int left, int top, int right, int bottom) {
    m_runner.safeAreaChanged(left, top, right, bottom);
    m_drawnOnce = false;
}

void HeadlessHost::resize(int width, int height) {
    if (!m_context->resize(width, height)) return;
    m_config.width = width;
    m_config.height = height;
    m_runner.surfaceResized(width, height);
    // The new window framebuffer was bound behind the renderer's back.
    if (engine::Renderer* renderer = m_runner.renderer()) renderer->resetState();
    m_drawnOnce = false;
}

namespace {

/// A script's word for a reply to the grown-ups' question; digits otherwise.
desktop::ScriptedGateAnswers::Reply gateReplyNamed(const std::string& word) {
    using Reply = desktop::ScriptedGateAnswers::Reply;
    if (word == "right") return Reply::Right;
    if (word == "wrong") return Reply::Wrong;
    if (word == "close") return Reply::Close;
    if (word == "wait") return Reply::Wait;
    return Reply::Digits;
}

} // namespace

void HeadlessHost::setGateAnswer(const std::string& answer) { m_gateAnswers->setReply(gateReplyNamed(answer), answer); }

// A reply with no question open means the replay has parted from its
// recording: a problem line, so the run that checks it fails.
void HeadlessHost::replyToGate(const std::string& reply) {
    m_runner.runEvent([&] {
        if (!m_gateAnswers->replyToOpen(gateReplyNamed(reply), reply))
            engine::log("DRIVER", "gate-reply %s at frame %d: no grown-ups' question is open", reply.c_str(), m_frame);
    });
}

void HeadlessHost::replyToExit(bool leave) {
    if (!m_exitDialogOpen) engine::log("DRIVER", "exit-reply at frame %d: the game asked no exit question", m_frame);
    m_exitDialogOpen = false;
    if (leave) engine::logInfo("DRIVER", "the exit question was answered Leave at frame %d: the game ends", m_frame);
}

void HeadlessHost::setAlbumReply(bool saved) { m_bridge->setAlbumReply(saved ? 1 : 0); }

bool HeadlessHost::screenshot(const std::string& name) {
    engine::Renderer* renderer = m_runner.renderer();
    if (!renderer || !m_context->makeCurrent()) return false;
    if (!m_drawnOnce) m_runner.redraw();
    renderer->bindWindowTarget();
    const auto image = renderer->readTargetImage();
    return image && image->saveToFile(outPath(name + ".png"), false);
}

bool HeadlessHost::dump(const std::string& name) {
    engine::Director* director = engine::Director::getInstance();
    Json stack = Json::array();
    for (const engine::Scene* scene : director->getSceneStack()) stack.push_back(gameSceneClass(scene));
    const engine::Application* app = m_runner.application();
    Json state = automationStateJson(app ? app->automationState() : std::vector<engine::AutomationValue>{});
    for (const char* key : kStateKeys) {
        if (!state.contains(key)) state[key] = nullptr;
    }
    state["albumCounter"] = engine::UserDefault::instance().getIntegerForKey(PictureSharing::kAlbumCounterKey, 0);
    const engine::Scene* running = director->getRunningScene();
    Json overlays = Json::array();
    for (const engine::Overlay* overlay : director->getOverlays()) overlays.push_back(dumpNode(*overlay));
    Json document = {{"time", m_frame * kFrameSeconds},
                     {"frame", m_frame},
                     {"window", Json::array({director->getWinSize().width, director->getWinSize().height})},
                     {"sceneStack", std::move(stack)},
                     {"state", std::move(state)},
                     {"scene", running ? dumpNode(*running) : Json(nullptr)},
                     {"overlays", std::move(overlays)}};
    std::ofstream out(outPath(name + ".json"));
    out << document.dump(1) << '\n';
    return bool(out);
}

} // namespace driver
