#include "hosts/desktop/services/GatedBridge.hpp"

#include "engine/base/Log.hpp"
#include "hosts/desktop/services/GrownUpsGate.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace desktop {

namespace {

double steadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

GatedBridge::GatedBridge(PlatformBridge& inner, GrownUpsGate& gate, Clock clock)
    : m_inner(inner), m_gate(gate), m_clock(clock ? std::move(clock) : Clock(steadySeconds)) {}

void GatedBridge::shareByEmailWithFile(const std::string& path) {
    letThrough("mail composer", [this, path] { m_inner.shareByEmailWithFile(path); });
}

void GatedBridge::openVeltoUrl() {
    letThrough("promotion site", [this] { m_inner.openVeltoUrl(); });
}

// The answer may come frames later, from the dialog: the inner bridge and
// this one outlive the gate's question (they all belong to the host).
void GatedBridge::letThrough(const char* wayOut, std::function<void()> open) {
    if (waitsOutThePause(wayOut)) return;
    m_gate.ask([this, wayOut, open = std::move(open)](GateOutcome outcome) {
        if (settle(wayOut, outcome) && open) open();
    });
}

bool GatedBridge::settle(const char* wayOut, GateOutcome outcome) {
    if (m_outcomes) m_outcomes(outcome);
    switch (outcome) {
    case GateOutcome::Closed:
        engine::logInfo("GATE", "question closed; the %s stays closed", wayOut);
        return false;
    case GateOutcome::Wrong:
        countWrong(wayOut);
        return false;
    case GateOutcome::Right:
        m_wrongInARow = 0;
        engine::logInfo("GATE", "answered; opening the %s", wayOut);
        return true;
    }
    return false;
}

bool GatedBridge::waitsOutThePause(const char* wayOut) {
    const double left = m_pausedUntil - m_clock();
    if (left <= 0.0) return false;
    const int seconds = std::max(1, int(std::ceil(left)));
    engine::logInfo("GATE", "the %s stays closed: after %d wrong answers the question waits %d s more", wayOut,
                    kWrongInARow, seconds);
    if (m_notice) m_notice(seconds);
    return true;
}

void GatedBridge::countWrong(const char* wayOut) {
    if (++m_wrongInARow < kWrongInARow) {
        engine::logInfo("GATE", "wrong answer; the %s stays closed", wayOut);
        return;
    }
    m_wrongInARow = 0;
    m_pausedUntil = m_clock() + kPauseSeconds;
    engine::logInfo("GATE",
                    "wrong answer; the %s stays closed, and after %d wrong answers in a row the question waits %.0f s",
                    wayOut, kWrongInARow, kPauseSeconds);
}

} // namespace desktop
