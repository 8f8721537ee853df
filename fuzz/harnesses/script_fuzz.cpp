// The headless driver's script language: the parser, then the runner against a
// target that only counts, so every command path runs without a game.
#include "hosts/desktop/script/Script.hpp"
#include "hosts/desktop/script/ScriptRunner.hpp"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

class CountingTarget : public driver::DriverTarget {
public:
    long frames = 0, events = 0;
    void runFrame() override { ++frames; }
    void touchDown(int id, engine::Vec2) override { check(id); }
    void touchMove(int id, engine::Vec2) override { check(id); }
    void touchUp(int id, engine::Vec2) override { check(id); }
    void touchCancel(int id, engine::Vec2) override { check(id); }
    void keyBack() override { ++events; }
    void keyMenu() override { ++events; }
    void accelerate(float, float, float) override { ++events; }
    void enterBackground() override { ++events; }
    void enterForeground() override { ++events; }
    void contextLost() override { ++events; }
    void setAlbumReply(bool) override {}
    void resize(int, int) override { ++events; }
    void safeArea(int, int, int, int) override { ++events; }
    void setGateAnswer(const std::string&) override { ++events; }
    void replyToGate(const std::string&) override { ++events; }
    void replyToExit(bool) override { ++events; }
    bool screenshot(const std::string& name) override { return safe(name); }
    bool dump(const std::string& name) override { return safe(name); }

private:
    void check(int id) {
        if (id < 0 || id > 9) std::abort();  // the parser promised touch ids 0-9
        ++events;
    }
    static bool safe(const std::string& name) {
        // Names become OUT/NAME.png: nothing may leave OUT.
        if (name.empty() || name[0] == '.' || name.find('/') != std::string::npos) std::abort();
        return true;
    }
};

// Frames a script would run; the runner is skipped for scripts of many hours.
long framesOf(const std::vector<driver::ScriptCommand>& commands) {
    long total = 0;
    for (const auto& c : commands) {
        if (c.seconds < 0) std::abort();  // the parser refuses negative durations
        total += std::labs(static_cast<long>(driver::framesFor(c.seconds)));
        if (total > 100000) return total;
    }
    return total;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const driver::ParsedScript script = driver::parseScript(text);
    if (script.error && !script.commands.empty()) std::abort();  // all or nothing
    if (script.error || framesOf(script.commands) > 100000) return 0;
    CountingTarget target;
    driver::ScriptRunner runner(target);
    if (!runner.run(script.commands).empty()) std::abort();  // every name was already checked
    return 0;
}
