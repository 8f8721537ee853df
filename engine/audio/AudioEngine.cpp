#include "engine/audio/AudioEngine.hpp"

#include "engine/assets/FileUtils.hpp"
#include "engine/audio/RecordingAudioBackend.hpp"

#include <utility>

namespace engine {

namespace {

float clampVolume(float volume) {
    if (!(volume >= 0.0f)) return 0.0f; // also catches NaN
    return volume > 1.0f ? 1.0f : volume;
}

} // namespace

AudioEngine& AudioEngine::instance() {
    static AudioEngine s_instance;
    return s_instance;
}

AudioEngine::AudioEngine() : m_backend(std::make_unique<RecordingAudioBackend>()) {}

void AudioEngine::setBackend(std::unique_ptr<AudioBackend> backend) {
    // The old device goes first so a new one may claim the same hardware.
    m_backend.reset();
    m_backend = backend ? std::move(backend) : std::make_unique<RecordingAudioBackend>();
    m_paths.clear();
    m_musicState = MusicState::None;
    m_musicVolume = 1.0f;
    m_effectsVolume = 1.0f;
}

const std::string& AudioEngine::pathOf(const std::string& name) {
    auto it = m_paths.find(name);
    if (it == m_paths.end()) it = m_paths.emplace(name, FileUtils::instance().fullPathForFilename(name)).first;
    return it->second;
}

void AudioEngine::preloadBackgroundMusic(const std::string& name) { m_backend->preloadMusic(name, pathOf(name)); }

void AudioEngine::playBackgroundMusic(const std::string& name, bool loop) {
    m_backend->playMusic(name, pathOf(name), loop);
    m_musicState = MusicState::Playing;
}

void AudioEngine::stopBackgroundMusic(bool releaseData) {
    const bool sounding = m_musicState == MusicState::Playing || m_musicState == MusicState::Paused;
    if (!sounding && !(releaseData && m_musicState == MusicState::Stopped)) return;
    m_backend->stopMusic(releaseData);
    m_musicState = MusicState::Stopped;
}

void AudioEngine::pauseBackgroundMusic() {
    if (m_musicState != MusicState::Playing) return;
    m_backend->pauseMusic();
    m_musicState = MusicState::Paused;
}

void AudioEngine::resumeBackgroundMusic() {
    if (m_musicState != MusicState::Paused) return;
    m_backend->resumeMusic();
    m_musicState = MusicState::Playing;
}

bool AudioEngine::isBackgroundMusicPlaying() const {
    return m_musicState == MusicState::Playing && m_backend->isMusicPlaying();
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
    m_musicVolume = clampVolume(volume);
    m_backend->setMusicVolume(m_musicVolume);
}

void AudioEngine::preloadEffect(const std::string& name) { m_backend->preloadEffect(name, pathOf(name)); }

unsigned AudioEngine::playEffect(const std::string& name, bool loop) {
    if (++m_lastEffectId == 0) m_lastEffectId = 1; // 0 always means "no effect"
    m_backend->playEffect(m_lastEffectId, name, pathOf(name), loop);
    return m_lastEffectId;
}

void AudioEngine::stopEffect(unsigned id) { m_backend->stopEffect(id); }
void AudioEngine::stopAllEffects() { m_backend->stopAllEffects(); }
bool AudioEngine::isEffectPlaying(unsigned id) const { return id != 0 && m_backend->isEffectPlaying(id); }

void AudioEngine::setEffectsVolume(float volume) {
    m_effectsVolume = clampVolume(volume);
    m_backend->setEffectsVolume(m_effectsVolume);
}

void AudioEngine::unloadEffect(const std::string& name) { m_backend->unloadEffect(name, pathOf(name)); }

} // namespace engine
