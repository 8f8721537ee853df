#include "hosts/desktop/script/ScriptRunner.hpp"

namespace driver {

using Kind = ScriptCommand::Kind;

std::string ScriptRunner::run(const std::vector<ScriptCommand>& commands) {
    for (const ScriptCommand& cmd : commands) {
        if (m_ended) break;
        std::string error = play(cmd);
        if (!error.empty()) return "line " + std::to_string(cmd.line) + ": " + error;
    }
    return "";
}

void ScriptRunner::runFrames(int count) {
    for (int i = 0; i < count && !m_ended; ++i) frame();
}

void ScriptRunner::frame() {
    if (m_accel) m_target.accelerate(m_accel->x, m_accel->y, m_accel->z);
    m_target.runFrame();
}

std::string ScriptRunner::play(const ScriptCommand& cmd) {
    switch (cmd.kind) {
    case Kind::Wait: runFrames(framesFor(cmd.seconds)); break;
    case Kind::Tap:
        m_target.touchDown(0, cmd.from);
        frame();
        m_target.touchUp(0, cmd.from);
        break;
    case Kind::Down: m_target.touchDown(cmd.touchId, cmd.from); break;
    case Kind::Move: m_target.touchMove(cmd.touchId, cmd.from); break;
    case Kind::Up: m_target.touchUp(cmd.touchId, cmd.from); break;
    case Kind::Cancel: m_target.touchCancel(cmd.touchId, cmd.from); break;
    case Kind::Drag: drag(cmd); break;
    case Kind::KeyBack: m_target.keyBack(); break;
    case Kind::KeyMenu: m_target.keyMenu(); break;
    case Kind::Accel: m_accel = Sample{cmd.accel[0], cmd.accel[1], cmd.accel[2]}; break;
    case Kind::Shake: shake(cmd.seconds); break;
    case Kind::Background: m_target.enterBackground(); break;
    case Kind::Foreground: m_target.enterForeground(); break;
    case Kind::ContextLost: m_target.contextLost(); break;
    case Kind::AlbumReply: m_target.setAlbumReply(cmd.flag); break;
    case Kind::Resize: m_target.resize(cmd.width, cmd.height); break;
    case Kind::Insets: m_target.safeArea(cmd.insets[0], cmd.insets[1], cmd.insets[2], cmd.insets[3]); break;
    case Kind::GateAnswer: m_target.setGateAnswer(cmd.name); break;
    case Kind::GateReply: m_target.replyToGate(cmd.name); break;
    case Kind::ExitReply:
        m_target.replyToExit(cmd.flag);
        m_ended = cmd.flag;
        break;
    case Kind::Screenshot:
        if (!m_target.screenshot(cmd.name)) return "cannot write screenshot '" + cmd.name + "'";
        break;
    case Kind::Dump:
        if (!m_target.dump(cmd.name)) return "cannot write dump '" + cmd.name + "'";
        break;
    }
    return "";
}

void ScriptRunner::drag(const ScriptCommand& cmd) {
    const int frames = framesFor(cmd.seconds);
    m_target.touchDown(cmd.touchId, cmd.from);
    for (int k = 1; k <= frames; ++k) {
        frame();
        const float t = static_cast<float>(k) / static_cast<float>(frames);
        m_target.touchMove(cmd.touchId, cmd.from + (cmd.to - cmd.from) * t);
    }
    m_target.touchUp(cmd.touchId, cmd.to);
}

void ScriptRunner::shake(float seconds) {
    const int frames = framesFor(seconds);
    for (int k = 0; k < frames; ++k) {
        m_accel = Sample{k % 2 == 0 ? 2.0f : -2.0f, 0.0f, 0.0f};
        frame();
    }
    m_accel = Sample{0.0f, -1.0f, 0.0f};
}

} // namespace driver
