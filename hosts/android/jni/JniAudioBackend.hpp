#pragma once
// JniAudioBackend: the engine's sound device on Android, the Java class ClinicAudio reached through JNI.

#include "engine/audio/AudioBackend.hpp"

/// Hands every operation the AudioEngine passes down to the static method of
/// the same name in com.tinyclinic.game.ClinicAudio (SoundPool for effects,
/// MediaPlayer for the music), with the arguments the recording backend
/// writes to audio.log: the game's name, the full path ("" for a missing
/// file), the loop flag, the engine's effect id, the volume.
///
/// A missing class or method logs one line and that call stays silent from
/// then on; a Java exception is cleared and logged once per method, so none
/// ever crosses back into the engine. Calls from a thread the VM does not
/// know do nothing. GL thread only (the engine's thread).
class JniAudioBackend : public engine::AudioBackend {
  public:
    /// Full slash-separated class path of the Java sound class.
    static constexpr const char* kAudioClass = "com/tinyclinic/game/ClinicAudio";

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
};
