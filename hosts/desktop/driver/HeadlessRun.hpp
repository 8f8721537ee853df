#pragma once
// runHeadless: the whole `tiny-clinic --headless` run, from script file to exit status.

#include "engine/platform/AppRunner.hpp"
#include "hosts/desktop/driver/HeadlessHost.hpp"

#include <string>

namespace driver {

/// What to run: the host's settings, the script file ("" = none) and the
/// extra frame count (-1 = not given).
struct HeadlessRunRequest {
    HeadlessConfig config;
    std::string scriptPath;
    int frames = -1;
};

/// Frames a run without a script lasts when --frames is not given: one second.
inline constexpr int kFramesWithoutScript = 60;

/// Parses the script (a bad line fails before anything starts), starts the
/// host, plays the script, then runs `frames` more frames (with no script:
/// `frames`, or kFramesWithoutScript). Returns 0 on success, 2 for a script
/// error ("script FILE: line N: why" on stderr), 1 when the host cannot start.
int runHeadless(const HeadlessRunRequest& request, engine::AppRunner::Factory factory);

} // namespace driver
