/*
 * Writes a log line as one logcat entry on Android, or to stderr in the same shape elsewhere.
 */
#include "hosts/android/jni/LogcatSink.hpp"

#include "engine/base/Log.hpp"

#ifdef __ANDROID__
#include <android/log.h>
#else
#include <cstdio>
#endif


void LogcatSink::write(const std::string& line) {
#ifdef __ANDROID__
    __android_log_write(ANDROID_LOG_INFO, kLogcatTag, line.c_str());
#else
    std::fprintf(stderr, "I/%s: %s\n", kLogcatTag, line.c_str());
    std::fflush(stderr);
#endif
}
