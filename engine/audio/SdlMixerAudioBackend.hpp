#pragma once
// SdlMixerAudioBackend: real sound output through SDL2_mixer (WAV and MP3).

#include "engine/audio/AudioBackend.hpp"

#include <map>
#include <string>
#include <vector>

namespace engine {

/// Plays music and effects on the default audio device. Opening the device
/// may fail (no sound card, no server): the backend then logs one "AUDIO:"
/// line and stays silent, keeping only its bookkeeping. A file that cannot be
/// decoded logs one "AUDIO:" line the first time and plays as silence.
///
/// Headless runs use SDL's dummy driver (SDL_AUDIODRIVER=dummy), which
/// consumes sound in real time with no output.
class SdlMixerAudioBackend : public AudioBackend {
public:
    /// Opens the device: `frequency` in Hz, `channels` 1 or 2, `chunkSize` in
    /// sample frames per mix (latency).
    explicit SdlMixerAudioBackend(int frequency = 44100, int channels = 2, int chunkSize = 1024);
    ~SdlMixerAudioBackend() override;
    SdlMixerAudioBackend(const SdlMixerAudioBackend&) = delete;
    SdlMixerAudioBackend& operator=(const SdlMixerAudioBackend&) = delete;

    /// Whether the device opened (false: everything is silent).
    bool isDeviceOpen() const { return m_open; }

    void preloadMusic(const std::string& name, const std::string& path) override;
    void playMusic(const std::string& name, const std::string& path, bool loop) override;
    void stopMusic(bool release) override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicPlaying() const override;
    void setMusicVolume(float volume) override;
    void preloadEffect(const std::string& name, const std::string& path) override;
    void playEffect(unsigned id, const std::string& name, const std::string& path, bool loop) override;
    void stopEffect(unsigned id) override;
    void stopAllEffects() override;
    bool isEffectPlaying(unsigned id) const override;
    void setEffectsVolume(float volume) override;
    void unloadEffect(const std::string& name, const std::string& path) override;

private:
    void* musicFor(const std::string& path);  // Mix_Music*, null when silent
    void* chunkFor(const std::string& path);  // Mix_Chunk*, null when silent
    int freeChannel();
    int channelOf(unsigned id) const;

    bool m_open = false;
    std::map<std::string, void*> m_music;  ///< path -> Mix_Music* (null: undecodable)
    std::map<std::string, void*> m_chunks; ///< path -> Mix_Chunk* (null: undecodable)
    std::string m_currentMusic;            ///< path of the music last played
    std::vector<unsigned> m_channelOwner;  ///< channel -> effect id (0: none)
    int m_effectsVolume = 128;             ///< 0..128, applied to each new effect
};

} // namespace engine
