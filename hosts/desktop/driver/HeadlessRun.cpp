#include "hosts/desktop/driver/HeadlessRun.hpp"

#include "hosts/desktop/script/Script.hpp"

#include <fstream>
#include <iostream>
#include <sstream>

namespace driver {

namespace {

bool readScript(const std::string& path, std::string& text) {
    std::ifstream in(path);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

} // namespace

int runHeadless(const HeadlessRunRequest& request, engine::AppRunner::Factory factory) {
    ParsedScript script;
    if (!request.scriptPath.empty()) {
        std::string text;
        if (!readScript(request.scriptPath, text)) {
            std::cerr << "tiny-clinic: cannot read script '" << request.scriptPath << "'\n";
            return 2;
        }
        script = parseScript(text);
        if (script.error) {
            std::cerr << "tiny-clinic: script " << request.scriptPath << ": " << *script.error << "\n";
            return 2;
        }
    }
    HeadlessHost host(request.config, std::move(factory));
    std::string error;
    if (!host.start(error)) {
        std::cerr << "tiny-clinic: " << error << "\n";
        return 1;
    }
    ScriptRunner runner(host);
    const std::string failure = runner.run(script.commands);
    if (!failure.empty()) {
        std::cerr << "tiny-clinic: script " << request.scriptPath << ": " << failure << "\n";
        return 2;
    }
    const int extra = request.frames >= 0 ? request.frames : request.scriptPath.empty() ? kFramesWithoutScript : 0;
    runner.runFrames(extra);
    return 0;
}

} // namespace driver
