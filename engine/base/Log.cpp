/*
 * Formats printf-style arguments into one line and delivers it to the current sink. log then
 * notifies the open watches as well, while logInfo stops at the sink; programmerError goes through
 * log, so its message is delivered before a debug build aborts.
 */
#include "engine/base/Log.hpp"

#include "engine/base/LogWatch.hpp"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace engine {

namespace {

void writeToStderr(const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); }

LogSink& sink() {
    // Built on first use, so logging from another file's static initialiser already finds a sink.
    static LogSink s_sink = writeToStderr;
    return s_sink;
}

std::string formatLine(const char* tag, const char* format, va_list args) {
    char buffer[2048];
    // Text beyond 2047 characters is cut off, still with a terminating zero.
    std::vsnprintf(buffer, sizeof buffer, format, args);
    if (tag && *tag) return std::string(tag) + ": " + buffer;
    return buffer;
}

void deliver(const std::string& line) {
    if (sink()) sink()(line);
}

} // namespace

void log(const char* tag, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const std::string line = formatLine(tag, format, args);
    va_end(args);
    deliver(line);
    LogWatch::notifyAll(line);
}

void logInfo(const char* tag, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const std::string line = formatLine(tag, format, args);
    va_end(args);
    deliver(line);
}

void programmerError(const char* tag, const char* fix) {
    // Passed as an argument so that a percent sign in the text is not read as a format.
    log(tag, "%s", fix);
#ifndef NDEBUG
    std::fprintf(stderr, "programming error (%s): %s\n", tag, fix);
    std::abort();
#endif
}

LogSink setLogSink(LogSink newSink) {
    LogSink old = std::move(sink());
    sink() = newSink ? std::move(newSink) : LogSink(writeToStderr);
    return old;
}

} // namespace engine
