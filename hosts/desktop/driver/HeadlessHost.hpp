#pragma once
// HeadlessHost: the game on the headless GL context, driven frame by frame by a script.

#include "engine/base/Log.hpp"
#include "engine/base/LogWatch.hpp"
#include "engine/platform/AppRunner.hpp"
#include "hosts/desktop/script/ScriptRunner.hpp"

#include <cstdio>
#include <memory>
#include <string>

class RecordingPlatformBridge;

namespace desktop {
class GatedBridge;
class GrownUpsGate;
class ScriptedGateAnswers;
} // namespace desktop

namespace engine {
class HeadlessGLContext;
} // namespace engine

namespace driver {

/// Where a headless run reads and writes. Paths end without '/'.
struct HeadlessConfig {
    int width = 480;          ///< surface pixels
    int height = 800;
    std::string outDir;       ///< OUT: logs, frames.csv, screenshots, dumps (created)
    std::string dataDir;      ///< writable folder; "" = OUT/data (created)
    std::string resourceDir;  ///< resource root
    std::string language;     ///< device language; "" = "en"
};

/// Runs the real app with the fixed 1/60 s clock, the recording platform
/// bridge (OUT/bridge.log) behind the desktop's grown-ups' question (answered
/// by the script's `gate-answer`; closed until one is given), the recording
/// audio backend (OUT/audio.log), the engine log copied to OUT/log.txt (its
/// problem lines also to OUT/warnings.txt) and one OUT/frames.csv row per frame.
class HeadlessHost : public DriverTarget {
public:
    HeadlessHost(HeadlessConfig config, engine::AppRunner::Factory factory);
    ~HeadlessHost() override;

    /// Opens the outputs and the GL context and launches the app; false with
    /// `error` set when any of it fails.
    bool start(std::string& error);
    /// Frames run so far.
    int framesRun() const { return m_frame; }

    void runFrame() override;
    void touchDown(int id, engine::Vec2 point) override;
    void touchMove(int id, engine::Vec2 point) override;
    void touchUp(int id, engine::Vec2 point) override;
    void touchCancel(int id, engine::Vec2 point) override;
    void keyBack() override;
    void keyMenu() override;
    void accelerate(float x, float y, float z) override;
    void enterBackground() override;
    void enterForeground() override;
    void contextLost() override;
    void setAlbumReply(bool saved) override;
    void resize(int width, int height) override;
    void safeArea(int left, int top, int right, int bottom) override;
    void setGateAnswer(const std::string& answer) override;
    void replyToGate(const std::string& reply) override;
    void replyToExit(bool leave) override;
    bool screenshot(const std::string& name) override;
    bool dump(const std::string& name) override;

private:
    bool openOutputs(std::string& error);
    void setUpEngine();
    void writeFrameRow();
    std::string outPath(const std::string& file) const { return m_config.outDir + "/" + file; }

    HeadlessConfig m_config;
    std::unique_ptr<engine::HeadlessGLContext> m_context; ///< outlives the runner, which frees GL objects in it
    engine::AppRunner m_runner;
    std::unique_ptr<RecordingPlatformBridge> m_bridge;
    std::unique_ptr<desktop::ScriptedGateAnswers> m_gateAnswers;
    std::unique_ptr<desktop::GrownUpsGate> m_gate;
    std::unique_ptr<desktop::GatedBridge> m_gatedBridge; ///< what the game calls: m_bridge behind the gate
    std::FILE* m_logFile = nullptr;
    std::FILE* m_framesFile = nullptr;
    engine::LogSink m_previousSink;
    std::FILE* m_warningsFile = nullptr;
    std::unique_ptr<engine::LogWatch> m_problems; ///< streams problem lines to OUT/warnings.txt
    bool m_logSinkInstalled = false;
    int m_frame = 0;
    bool m_drawnOnce = false;
    bool m_exitDialogOpen = false; ///< the game asked the exit question and no exit-reply came yet
};

} // namespace driver
