/*
 * Turns backend calls into text lines and tracks just enough state to answer whether music or an
 * effect is playing. Operations that change state update the two music flags or the map of playing
 * effects first, then pass their line to record, which feeds the sink and, once openFile has
 * succeeded, the file. An empty path stands for silence: its line is written but nothing is marked
 * as playing. Effects leave the map through a stop, an unload or the voice limit, since nothing
 * here ends by itself.
 */
#include "engine/audio/RecordingAudioBackend.hpp"

#include <algorithm>

#include "engine/base/Log.hpp"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <utility>

namespace engine {

namespace {

// Shortest text that reads back as the same float: 0.2f -> "0.2".
std::string formatVolume(float volume) {
    // Without a precision argument to_chars picks the shortest round-trip form, which fits easily
    // in 32 bytes. It writes no terminating zero, so the string is built from the end pointer.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, volume);
    return std::string(buffer, result.ptr);
}

} // namespace

RecordingAudioBackend::RecordingAudioBackend(LineSink sink) : m_sink(std::move(sink)) {}

RecordingAudioBackend::~RecordingAudioBackend() {
    if (m_file) std::fclose(m_file);
}

bool RecordingAudioBackend::openFile(const std::string& fullPath) {
    // A second call switches files. If the new one cannot be opened, m_file is null and later
    // lines reach only the sink.
    if (m_file) std::fclose(m_file);
    m_file = std::fopen(fullPath.c_str(), "w");
    if (!m_file) log("AUDIO", "cannot open the sound log '%s': %s", fullPath.c_str(), std::strerror(errno));
    return m_file != nullptr;
}

void RecordingAudioBackend::record(const std::string& line) {
    if (m_sink) m_sink(line);
    if (m_file) {
        std::fprintf(m_file, "%s\n", line.c_str());
        std::fflush(m_file);
    }
}

void RecordingAudioBackend::preloadMusic(const std::string& name, const std::string&) {
    record("preloadBackgroundMusic " + name);
}

void RecordingAudioBackend::playMusic(const std::string& name, const std::string& path, bool loop) {
    m_musicAudible = !path.empty();
    // Music started after a pause must not inherit the flag, or isMusicPlaying would stay false.
    m_musicPaused = false;
    record("playBackgroundMusic " + name + (loop ? " loop" : ""));
}

void RecordingAudioBackend::stopMusic(bool release) {
    m_musicAudible = false;
    m_musicPaused = false;
    record(release ? "stopBackgroundMusic release" : "stopBackgroundMusic");
}

void RecordingAudioBackend::pauseMusic() {
    m_musicPaused = true;
    record("pauseBackgroundMusic");
}

void RecordingAudioBackend::resumeMusic() {
    m_musicPaused = false;
    record("resumeBackgroundMusic");
}

bool RecordingAudioBackend::isMusicPlaying() const { return m_musicAudible && !m_musicPaused; }

void RecordingAudioBackend::setMusicVolume(float volume) { record("setBackgroundMusicVolume " + formatVolume(volume)); }

void RecordingAudioBackend::preloadEffect(const std::string& name, const std::string&) {
    record("preloadEffect " + name);
}

void RecordingAudioBackend::playEffect(unsigned id, const std::string& name, const std::string& path, bool loop) {
    if (!path.empty()) {
        if (m_playing.size() >= kVoices) {
            // The map is sorted by id and ids rise with each play, so the first non-looping entry
            // is the oldest one-shot. With ids 1 to 32 playing and 1 and 2 looping, effect 33
            // evicts 3. If all of them loop, nothing is evicted and the map grows past kVoices.
            const auto oldest = std::find_if(m_playing.begin(), m_playing.end(),
                                             [](const auto& entry) { return !entry.second.loop; });
            if (oldest != m_playing.end()) m_playing.erase(oldest);
        }
        m_playing[id] = Playing{name, loop};
    }
    record("playEffect " + name + (loop ? " loop" : "") + " -> " + std::to_string(id));
}

void RecordingAudioBackend::stopEffect(unsigned id) {
    m_playing.erase(id);
    record("stopEffect " + std::to_string(id));
}

void RecordingAudioBackend::stopAllEffects() {
    m_playing.clear();
    record("stopAllEffects");
}

bool RecordingAudioBackend::isEffectPlaying(unsigned id) const { return m_playing.count(id) > 0; }

void RecordingAudioBackend::setEffectsVolume(float volume) { record("setEffectsVolume " + formatVolume(volume)); }

void RecordingAudioBackend::unloadEffect(const std::string& name, const std::string&) {
    // Matches by name because entries keep no path; all running instances of the effect go at
    // once.
    std::erase_if(m_playing, [&](const auto& entry) { return entry.second.name == name; });
    record("unloadEffect " + name);
}

} // namespace engine
