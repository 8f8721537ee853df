#pragma once
// LogWatch: collects the problem lines logged while it is open, so a test or a driver can tell success from "logged and carried on".

#include <functional>
#include <string>
#include <vector>

namespace engine {

/// Records every line written by engine::log (not logInfo) from its
/// construction to its destruction. Watches nest; each sees every line.
/// Single-threaded, like the rest of the engine.
class LogWatch {
public:
    LogWatch();
    /// Also hands each line to `onLine` as it arrives (a driver streams them to a file).
    explicit LogWatch(std::function<void(const std::string&)> onLine);
    ~LogWatch();
    LogWatch(const LogWatch&) = delete;
    LogWatch& operator=(const LogWatch&) = delete;

    /// Declares that lines containing `fragment` are expected and not failures.
    void expect(std::string fragment);
    /// Every problem line seen so far, in order.
    const std::vector<std::string>& lines() const { return m_lines; }
    /// The problem lines that no declared fragment matches.
    std::vector<std::string> unexpected() const;
    /// Forgets the lines seen so far (the declarations stay).
    void clear() { m_lines.clear(); }

    /// Called by engine::log for each problem line.
    static void notifyAll(const std::string& line);

private:
    std::vector<std::string> m_lines;
    std::vector<std::string> m_expected;
    std::function<void(const std::string&)> m_onLine;
};

} // namespace engine
