/*
 * Keeps a shared list of the open watches and copies each notified line into all of them.
 * Constructors add a watch and the destructor removes it, so the list holds only live objects.
 */
#include "engine/base/LogWatch.hpp"

#include <algorithm>

namespace engine {

namespace {

std::vector<LogWatch*>& openWatches() {
    static std::vector<LogWatch*> s_watches;
    return s_watches;
}

} // namespace

LogWatch::LogWatch() { openWatches().push_back(this); }

LogWatch::LogWatch(std::function<void(const std::string&)> onLine) : m_onLine(std::move(onLine)) {
    openWatches().push_back(this);
}

LogWatch::~LogWatch() {
    auto& watches = openWatches();
    // Removal is by address, so watches may close in any order.
    watches.erase(std::remove(watches.begin(), watches.end(), this), watches.end());
}

void LogWatch::expect(std::string fragment) { m_expected.push_back(std::move(fragment)); }

std::vector<std::string> LogWatch::unexpected() const {
    std::vector<std::string> result;
    for (const std::string& line : m_lines) {
        // Fragments are compared when asked, so expect also covers lines that arrived before it
        // was called.
        const bool declared = std::any_of(m_expected.begin(), m_expected.end(), [&](const std::string& f) {
            return line.find(f) != std::string::npos;
        });
        if (!declared) result.push_back(line);
    }
    return result;
}

void LogWatch::notifyAll(const std::string& line) {
    // The callback runs while the shared list is being walked, so it must not open or close a
    // watch.
    for (LogWatch* watch : openWatches()) {
        watch->m_lines.push_back(line);
        if (watch->m_onLine) watch->m_onLine(line);
    }
}

} // namespace engine
