#pragma once
// LogcatSink: the engine's log lines on Android, written to logcat.

#include <string>

/// Every line goes to the Android log as one entry under kLogcatTag (the
/// line keeps its module prefix, "TEXTURE: ..."), so `adb logcat -s
/// TinyClinic` shows what the game logged. Built for a Linux host (the JVM
/// tests), the same entries go to stderr in logcat's brief format,
/// "I/TinyClinic: line".
class LogcatSink {
  public:
    /// The logcat tag of every line.
    static constexpr const char* kLogcatTag = "TinyClinic";

    /// Writes one line as one entry.
    static void write(const std::string& line);
};
