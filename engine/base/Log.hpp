#pragma once
// Log: the engine's one logging function and its replaceable sink.

#include <functional>
#include <string>

namespace engine {

/// Writes one problem line: something failed and the engine carries on
/// ("TEXTURE: cannot decode 'x.png'"). `tag` names the module ("TEXTURE",
/// "AUDIO", or the game's own texts with an empty tag); the line reaches the
/// current sink and every open LogWatch.
void log(const char* tag, const char* format, ...) __attribute__((format(printf, 2, 3)));

/// Writes one line of information (nothing went wrong): it reaches the sink
/// but no LogWatch, so tests and tools never mistake it for a failure.
void logInfo(const char* tag, const char* format, ...) __attribute__((format(printf, 2, 3)));

/// A mistake in the calling code, not in the data (adding a child that has a
/// parent, an end() without begin()). `fix` says what the caller must change.
/// Debug builds stop here with the message so the mistake is found where it
/// is made; release builds log it as a problem line and carry on, because a
/// child must never see a crash.
void programmerError(const char* tag, const char* fix);

/// Receives each finished line (without a newline). The default sink writes
/// to stderr; the headless driver adds log.txt, tests capture lines.
using LogSink = std::function<void(const std::string& line)>;

/// Replaces the sink; returns the previous one so a caller can restore it.
LogSink setLogSink(LogSink sink);

} // namespace engine
