#include "engine/base/Log.hpp"

#include <cstdarg>
#include <cstdio>
#include <utility>

namespace engine {

namespace {

void writeToStderr(const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); }

LogSink& sink() {
    static LogSink s_sink = writeToStderr;
    return s_sink;
}

} // namespace

void log(const char* tag, const char* format, ...) {
    char buffer[2048];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    std::string line;
    if (tag && *tag) {
        line = std::string(tag) + ": " + buffer;
    } else {
        line = buffer;
    }
    if (sink()) sink()(line);
}

LogSink setLogSink(LogSink newSink) {
    LogSink old = std::move(sink());
    sink() = newSink ? std::move(newSink) : LogSink(writeToStderr);
    return old;
}

} // namespace engine
