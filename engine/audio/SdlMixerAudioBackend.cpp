/*
 * Maps the engine's effect ids and file paths onto SDL_mixer's channels, chunks and music. Decoded
 * files are cached by path in two maps, where null marks a file that failed to decode, and
 * m_channelOwner records which effect id last started on each channel. playEffect fetches the
 * chunk, picks a channel through freeChannel and stores the id; stopEffect and isEffectPlaying go
 * back from id to channel through channelOf. m_open guards the mixer calls, so after a failed
 * start the methods do nothing audible.
 */
#include "engine/audio/SdlMixerAudioBackend.hpp"

#include "engine/base/Log.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

namespace engine {

namespace {

constexpr int kInitialChannels = 16;
constexpr int kMaxChannels = 64;

// Scales 0..1 to the mixer's 0..128 and rounds to nearest: 0.5 gives 64, and 0.2 gives 25.6, so
// 26.
int mixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

Mix_Music* asMusic(void* p) { return static_cast<Mix_Music*>(p); }
Mix_Chunk* asChunk(void* p) { return static_cast<Mix_Chunk*>(p); }

} // namespace

// A failing step undoes the ones before it and leaves m_open false, so the destructor does not
// shut SDL audio down a second time.
SdlMixerAudioBackend::SdlMixerAudioBackend(int frequency, int channels, int chunkSize) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log("AUDIO", "cannot start SDL audio: %s; sound is off", SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(frequency, MIX_DEFAULT_FORMAT, channels, chunkSize) != 0) {
        log("AUDIO", "cannot open the audio device: %s; sound is off", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    m_open = true;
    // Sized by the channel count the mixer reports back, so that each index is a valid channel.
    m_channelOwner.assign(static_cast<std::size_t>(Mix_AllocateChannels(kInitialChannels)), 0);
}

SdlMixerAudioBackend::~SdlMixerAudioBackend() {
    if (!m_open) return;
    // Playback ends before its data is freed, and the data is freed while the mixer is still open;
    // closing the device comes last.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [path, chunk] : m_chunks) {
        if (chunk) Mix_FreeChunk(asChunk(chunk));
    }
    for (auto& [path, music] : m_music) {
        if (music) Mix_FreeMusic(asMusic(music));
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Each file is decoded once; a failure is remembered so it is logged once.
void* SdlMixerAudioBackend::musicFor(const std::string& path) {
    if (!m_open || path.empty()) return nullptr;
    auto it = m_music.find(path);
    if (it != m_music.end()) return it->second;
    Mix_Music* music = Mix_LoadMUS(path.c_str());
    if (!music) log("AUDIO", "cannot decode music '%s': %s", path.c_str(), Mix_GetError());
    m_music[path] = music;
    return music;
}

void* SdlMixerAudioBackend::chunkFor(const std::string& path) {
    if (!m_open || path.empty()) return nullptr;
    auto it = m_chunks.find(path);
    if (it != m_chunks.end()) return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) log("AUDIO", "cannot decode effect '%s': %s", path.c_str(), Mix_GetError());
    m_chunks[path] = chunk;
    return chunk;
}

void SdlMixerAudioBackend::preloadMusic(const std::string&, const std::string& path) { musicFor(path); }

void SdlMixerAudioBackend::playMusic(const std::string&, const std::string& path, bool loop) {
    Mix_Music* music = asMusic(musicFor(path));
    if (!m_open) return;
    Mix_HaltMusic();
    // Set even when the file is silent, so a later stop with release looks up this path and not
    // the previous music. The old music has been halted by then in either case.
    m_currentMusic = path;
    if (music && Mix_PlayMusic(music, loop ? -1 : 0) != 0) {
        log("AUDIO", "cannot play music '%s': %s", path.c_str(), Mix_GetError());
    }
}

void SdlMixerAudioBackend::stopMusic(bool release) {
    if (!m_open) return;
    Mix_HaltMusic();
    auto it = m_music.find(m_currentMusic);
    if (release && it != m_music.end()) {
        if (it->second) Mix_FreeMusic(asMusic(it->second));
        // Dropping the entry along with the music keeps a freed pointer out of the cache; the next
        // play decodes the file again.
        m_music.erase(it);
    }
}

void SdlMixerAudioBackend::pauseMusic() {
    if (m_open) Mix_PauseMusic();
}

void SdlMixerAudioBackend::resumeMusic() {
    if (m_open) Mix_ResumeMusic();
}

// Paused music still counts as playing for Mix_PlayingMusic, hence the second test.
bool SdlMixerAudioBackend::isMusicPlaying() const { return m_open && Mix_PlayingMusic() && !Mix_PausedMusic(); }

void SdlMixerAudioBackend::setMusicVolume(float volume) {
    if (m_open) Mix_VolumeMusic(mixerVolume(volume));
}

void SdlMixerAudioBackend::preloadEffect(const std::string&, const std::string& path) { chunkFor(path); }

// A free channel, growing the mixer's channel count when all are busy.
int SdlMixerAudioBackend::freeChannel() {
    const int count = static_cast<int>(m_channelOwner.size());
    for (int channel = 0; channel < count; ++channel) {
        if (!Mix_Playing(channel)) return channel;
    }
    if (count >= kMaxChannels) return -1;
    // Doubles from 16 to 32 to 64, then gives up. The first added channel has the old count as its
    // index: with channels 0 to 15 busy, the result is 16. If the mixer adds none, the result is
    // -1.
    m_channelOwner.resize(static_cast<std::size_t>(Mix_AllocateChannels(count * 2)), 0);
    return static_cast<int>(m_channelOwner.size()) > count ? count : -1;
}

void SdlMixerAudioBackend::playEffect(unsigned id, const std::string&, const std::string& path, bool loop) {
    Mix_Chunk* chunk = asChunk(chunkFor(path));
    // A null chunk also covers a closed device, so no separate m_open test is needed.
    if (!chunk) return;
    const int channel = freeChannel();
    if (channel < 0) {
        log("AUDIO", "no free channel for '%s'; effect %u is silent", path.c_str(), id);
        return;
    }
    // Channels added later start at the mixer's full volume, so the effects volume is applied
    // before each start.
    Mix_Volume(channel, m_effectsVolume);
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        log("AUDIO", "cannot play effect '%s': %s", path.c_str(), Mix_GetError());
        return;
    }
    // Written only after a successful start; it replaces the id of the effect that used this
    // channel before.
    m_channelOwner[static_cast<std::size_t>(channel)] = id;
}

// The channel still playing the effect `id`, or -1 once it ended or was
// replaced by another effect.
int SdlMixerAudioBackend::channelOf(unsigned id) const {
    for (std::size_t channel = 0; channel < m_channelOwner.size(); ++channel) {
        // Slots are not cleared when an effect ends, so the id alone proves nothing. If effect 5
        // has finished on channel 2, the slot still holds 5 but Mix_Playing(2) is 0, and the
        // search goes on.
        if (m_channelOwner[channel] == id && Mix_Playing(static_cast<int>(channel))) return static_cast<int>(channel);
    }
    return -1;
}

void SdlMixerAudioBackend::stopEffect(unsigned id) {
    // Zero marks a channel without an owner, so it must not be looked up as an effect.
    if (!m_open || id == 0) return;
    const int channel = channelOf(id);
    if (channel >= 0) Mix_HaltChannel(channel);
}

void SdlMixerAudioBackend::stopAllEffects() {
    if (m_open) Mix_HaltChannel(-1);
}

bool SdlMixerAudioBackend::isEffectPlaying(unsigned id) const { return m_open && id != 0 && channelOf(id) >= 0; }

void SdlMixerAudioBackend::setEffectsVolume(float volume) {
    // Kept even while the device is closed; Mix_Volume(-1) reaches only the channels that exist
    // now.
    m_effectsVolume = mixerVolume(volume);
    if (m_open) Mix_Volume(-1, m_effectsVolume);
}

void SdlMixerAudioBackend::unloadEffect(const std::string&, const std::string& path) {
    auto it = m_chunks.find(path);
    if (it == m_chunks.end()) return;
    if (it->second) {
        // Channels must let go of the samples before they are freed.
        for (std::size_t channel = 0; channel < m_channelOwner.size(); ++channel) {
            if (Mix_GetChunk(static_cast<int>(channel)) == it->second) Mix_HaltChannel(static_cast<int>(channel));
        }
        Mix_FreeChunk(asChunk(it->second));
    }
    // Failed entries are erased too, so a later play tries to decode the file again.
    m_chunks.erase(it);
}

} // namespace engine
