#pragma once
// GameServices: the one place a host or a test fixture hands the engine and the game their services.

#include "engine/audio/AudioBackend.hpp"
#include "engine/base/Log.hpp"

#include <memory>
#include <optional>
#include <string>

class PlatformBridge;

/// What a host knows before the first frame. Every field is optional: a host
/// that learns its services piece by piece (Android hears the folders from
/// Java, the sound and bridge at load) installs each piece as it comes, and a
/// field left unset keeps what was installed before.
struct GameServicesConfig {
    std::optional<std::string> resourceRoot;     ///< pictures, sounds, fonts; a trailing '/' is added
    std::optional<std::string> writableDir;      ///< the game's data folder; a trailing '/' is added
    std::optional<std::string> userDefaultsFile; ///< the key/value store; unset with writableDir: DIR/UserDefault.xml
    std::optional<std::string> language;         ///< the device language ("en", "ja_JP.UTF-8", ...)
    std::unique_ptr<engine::AudioBackend> audio; ///< null: keep the current backend
    PlatformBridge* bridge = nullptr;            ///< not owned; null: keep the current one
    engine::LogSink logSink;                     ///< empty: keep the current sink
};

/// Installs and resets the process-wide services every host sets up the same way.
class GameServices {
public:
    /// Installs every field of `config` that is set.
    static void install(GameServicesConfig config);
    /// Back to a process with no services: no writable folder or store file,
    /// no sound backend, no platform bridge, the default log sink.
    static void reset();
};
