#pragma once
// AudioEngine: background music and sound effects for the game.

#include "engine/audio/AudioBackend.hpp"

#include <map>
#include <memory>
#include <string>

namespace engine {

/// The game's sound front end. Names are resolved through FileUtils once per
/// name (the result is kept until the next setBackend); a missing file logs
/// one "FILE:" line and then plays as silence.
/// Effects get ids 1, 2, 3, ... in call order, even when silent, so callers
/// can always stop what they started.
///
/// Music states: none -> playing (play) -> paused (pause) -> playing (resume);
/// stop leads to stopped from playing or paused. Only calls that change the
/// state reach the backend: pause when not playing, resume when not paused
/// (in particular after a stop) and stop when nothing plays do nothing.
/// Effect calls always reach the backend.
class AudioEngine {
public:
    /// The process-wide engine. Its default backend is silent.
    static AudioEngine& instance();

    /// Installs the device (null: silence). Resets the music state and both
    /// volumes to 1; effect ids keep counting so an old id never matches a
    /// new effect.
    void setBackend(std::unique_ptr<AudioBackend> backend);
    /// The current device.
    AudioBackend& backend() { return *m_backend; }
    /// Drops the backend (closing its device) and goes silent; hosts call it
    /// before shutting their platform down.
    void end() { setBackend(nullptr); }

    void preloadBackgroundMusic(const std::string& name);
    /// Plays `name` from its start; `loop` repeats it forever.
    void playBackgroundMusic(const std::string& name, bool loop = false);
    /// Stops the music; its data stays loaded unless `releaseData`.
    void stopBackgroundMusic(bool releaseData = false);
    /// Pauses playing music; does nothing otherwise.
    void pauseBackgroundMusic();
    /// Resumes paused music only; stopped music stays stopped.
    void resumeBackgroundMusic();
    /// Whether music is playing now (not paused, stopped or ended).
    bool isBackgroundMusicPlaying() const;
    /// Music volume, clamped to 0..1 (NaN counts as 0). Default 1.
    void setBackgroundMusicVolume(float volume);
    float getBackgroundMusicVolume() const { return m_musicVolume; }

    void preloadEffect(const std::string& name);
    /// Starts an effect; returns its id (nonzero), also when it plays silence.
    unsigned playEffect(const std::string& name, bool loop = false);
    /// Stops the effect with this id; unknown or finished ids are ignored.
    void stopEffect(unsigned id);
    void stopAllEffects();
    /// Whether the effect with this id still sounds.
    bool isEffectPlaying(unsigned id) const;
    /// Effects volume, clamped to 0..1 (NaN counts as 0). Default 1.
    void setEffectsVolume(float volume);
    float getEffectsVolume() const { return m_effectsVolume; }
    /// Stops the effect's instances and drops its data.
    void unloadEffect(const std::string& name);

private:
    enum class MusicState { None, Playing, Paused, Stopped };

    AudioEngine();
    const std::string& pathOf(const std::string& name);

    std::unique_ptr<AudioBackend> m_backend;
    std::map<std::string, std::string> m_paths; ///< name -> full path ("" when missing)
    MusicState m_musicState = MusicState::None;
    float m_musicVolume = 1.0f;
    float m_effectsVolume = 1.0f;
    unsigned m_lastEffectId = 0;
};

} // namespace engine
