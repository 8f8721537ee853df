#pragma once
// Log: the engine's one logging function and its replaceable sink.

#include <functional>
#include <string>

namespace engine {

/// Writes one line. `tag` names the module ("TEXTURE", "AUDIO", or the game's
/// own texts with an empty tag); the line reaches the current sink.
void log(const char* tag, const char* format, ...) __attribute__((format(printf, 2, 3)));

/// Receives each finished line (without a newline). The default sink writes
/// to stderr; the headless driver adds log.txt, tests capture lines.
using LogSink = std::function<void(const std::string& line)>;

/// Replaces the sink; returns the previous one so a caller can restore it.
LogSink setLogSink(LogSink sink);

} // namespace engine
