/*
 * Carries a headless run from script text to exit status: it parses the script, starts a host,
 * plays the commands on it and adds the closing frames. The host lives on the stack, so every
 * return after its creation also closes its logs.
 */
#include "hosts/desktop/driver/HeadlessRun.hpp"

#include "hosts/desktop/script/Script.hpp"

#include <iostream>

namespace driver {

int runHeadless(const HeadlessRunRequest& request, engine::AppRunner::Factory factory) {
    ParsedScript script;
    if (!request.scriptPath.empty()) {
        std::string text;
        std::string readError;
        if (!readScriptFile(request.scriptPath, text, readError)) {
            std::cerr << "tiny-clinic: " << readError << "\n";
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
    // A command that fails while playing ends the run at once, without the extra frames.
    if (!failure.empty()) {
        std::cerr << "tiny-clinic: script " << request.scriptPath << ": " << failure << "\n";
        return 2;
    }
    // A given count wins, even 0. Otherwise a script gets 0 extra frames and a run without one
    // gets 60.
    const int extra = request.frames >= 0 ? request.frames : request.scriptPath.empty() ? kFramesWithoutScript : 0;
    runner.runFrames(extra);
    return 0;
}

} // namespace driver
