#pragma once
// RecordingAudioBackend: a silent backend that writes one line per sound operation.

#include "engine/audio/AudioBackend.hpp"

#include <cstdio>
#include <functional>
#include <map>
#include <string>

namespace engine {

/// Headless and test backend: plays nothing and reports every operation the
/// AudioEngine passes to it as one line (the name is the game's name):
///
///   preloadBackgroundMusic game.mp3
///   playBackgroundMusic game.mp3 loop      ("loop" only when looping)
///   stopBackgroundMusic                    ("stopBackgroundMusic release" when data is dropped)
///   pauseBackgroundMusic
///   resumeBackgroundMusic
///   setBackgroundMusicVolume 0.2           (shortest form of the float)
///   preloadEffect burn.mp3
///   playEffect sub_button.wav -> 7         ("playEffect laser.mp3 loop -> 8" when looping)
///   stopEffect 7
///   stopAllEffects
///   setEffectsVolume 0.5
///   unloadEffect burn.mp3
///
/// It keeps the state a real device would, except that sounds have no length
/// here: music and effects play until stopped or unloaded, and a missing file
/// never plays (its line is still written). Like a mixer it has a fixed number
/// of voices: with kVoices effects playing, a new one ends the oldest one-shot
/// effect (looping ones play on), so a long run does not pile up effects that
/// a device would have finished long ago.
class RecordingAudioBackend : public AudioBackend {
public:
    /// Effects that can play at once.
    static constexpr std::size_t kVoices = 32;

    /// Receives each line without a newline.
    using LineSink = std::function<void(const std::string& line)>;

    /// Lines go to `sink` (none: they are dropped).
    explicit RecordingAudioBackend(LineSink sink = {});
    ~RecordingAudioBackend() override;

    /// Also appends every line to a file (e.g. OUT/audio.log), created or
    /// emptied now and flushed after each line; false with a log line when it
    /// cannot be opened.
    bool openFile(const std::string& fullPath);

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
    void record(const std::string& line);

    LineSink m_sink;
    std::FILE* m_file = nullptr;
    bool m_musicAudible = false;
    bool m_musicPaused = false;
    struct Playing {
        std::string name;
        bool loop = false;
    };
    std::map<unsigned, Playing> m_playing; ///< effect id (oldest first) -> what plays
};

} // namespace engine
