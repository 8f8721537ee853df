#pragma once
// AudioBackend: what a sound device does for the AudioEngine.

#include <string>

namespace engine {

/// The device side of the AudioEngine. The engine owns the rules (which music
/// call changes anything, effect ids, volume range) and calls a backend only
/// for operations that take effect, with names already resolved:
/// `name` is the name the game used (for logs), `path` its full path or ""
/// when the file exists nowhere (the backend then stays silent).
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    /// Loads music data ahead of its first play.
    virtual void preloadMusic(const std::string& name, const std::string& path) = 0;
    /// Starts music from its beginning, replacing any current music.
    virtual void playMusic(const std::string& name, const std::string& path, bool loop) = 0;
    /// Stops the music; `release` also drops its data (else it stays loaded).
    virtual void stopMusic(bool release) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    /// Whether music is audible now (false once non-looping music has ended).
    virtual bool isMusicPlaying() const = 0;
    /// 0 (silent) to 1 (full).
    virtual void setMusicVolume(float volume) = 0;

    /// Loads an effect ahead of its first play.
    virtual void preloadEffect(const std::string& name, const std::string& path) = 0;
    /// Starts an effect under `id` (nonzero, never reused by the engine).
    virtual void playEffect(unsigned id, const std::string& name, const std::string& path, bool loop) = 0;
    /// Stops the effect started under `id`; unknown or finished ids are ignored.
    virtual void stopEffect(unsigned id) = 0;
    virtual void stopAllEffects() = 0;
    /// Whether the effect started under `id` is still sounding.
    virtual bool isEffectPlaying(unsigned id) const = 0;
    /// 0 (silent) to 1 (full), for every effect, playing or later.
    virtual void setEffectsVolume(float volume) = 0;
    /// Stops the effect's instances and drops its data.
    virtual void unloadEffect(const std::string& name, const std::string& path) = 0;
};

} // namespace engine
