#include "hosts/desktop/script/ScriptRecorder.hpp"

#include "hosts/desktop/script/SurfaceRange.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

namespace driver {

namespace {

constexpr long kFramesPerSecond = 60;
constexpr long kLongestWait = 60 * kFramesPerSecond; ///< keeps each wait exact as a float

} // namespace

std::string scriptNumber(double value) {
    // Nine significant digits bring a float back exactly.
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", value);
    return text;
}

ScriptRecorder::Sink ScriptRecorder::fileSink(const std::string& path) {
    std::shared_ptr<std::FILE> file(std::fopen(path.c_str(), "w"), [](std::FILE* f) {
        if (f) std::fclose(f);
    });
    if (!file) return {};
    return [file](const std::string& line) {
        std::fprintf(file.get(), "%s\n", line.c_str());
        std::fflush(file.get());
    };
}

void ScriptRecorder::comment(const std::string& text) {
    if (m_sink) m_sink("# " + text);
}

void ScriptRecorder::accelerate(double x, double y, double z) {
    line("accel " + scriptNumber(x) + " " + scriptNumber(y) + " " + scriptNumber(z));
}

void ScriptRecorder::albumReply(bool saved) {
    if (saved == m_albumSaves) return;
    m_albumSaves = saved;
    line(saved ? "album-reply 1" : "album-reply 0");
}

void ScriptRecorder::gateAnswered(GateEnd end) {
    switch (end) {
    case GateEnd::Right: line("gate-reply right"); break;
    case GateEnd::Wrong: line("gate-reply wrong"); break;
    case GateEnd::Closed: line("gate-reply close"); break;
    }
}

void ScriptRecorder::resize(int width, int height) {
    line("resize " + std::to_string(SurfaceRange::nearest(width)) + " " + std::to_string(SurfaceRange::nearest(height)));
}

void ScriptRecorder::replaySize(int& width, int& height) {
    const int longest = std::max(width, height);
    if (longest > SurfaceRange::kMaxSide) {
        width = int(std::lround(double(width) * SurfaceRange::kMaxSide / longest));
        height = int(std::lround(double(height) * SurfaceRange::kMaxSide / longest));
    }
    width = SurfaceRange::nearest(width);
    height = SurfaceRange::nearest(height);
}

void ScriptRecorder::finish() { flushWait(); }

void ScriptRecorder::touch(const char* verb, int id, engine::Vec2 point) {
    line(std::string(verb) + " " + std::to_string(id) + " " + scriptNumber(point.x) + " " + scriptNumber(point.y));
}

void ScriptRecorder::line(const std::string& text) {
    flushWait();
    if (m_sink) m_sink(text);
}

void ScriptRecorder::flushWait() {
    while (m_pendingFrames > 0) {
        const long frames = std::min(m_pendingFrames, kLongestWait);
        m_pendingFrames -= frames;
        // The reader turns seconds back into round(seconds * 60) frames.
        if (m_sink) m_sink("wait " + scriptNumber(static_cast<double>(frames) / kFramesPerSecond));
    }
}

} // namespace driver
