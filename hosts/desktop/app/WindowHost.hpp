#pragma once
// runWindowed: the game in a desktop window with mouse, touch, keys, sensor and sound.

#include "engine/platform/AppRunner.hpp"
#include "hosts/desktop/services/Options.hpp"

#include <functional>
#include <string>

namespace desktop {

/// Test hooks into the window's loop: `beforeFrame` runs at the top of every
/// turn of the loop with the number of frames run so far (a test pushes its
/// SDL events there), `afterRun` once the loop has ended, with the runner.
struct WindowHooks {
    std::function<void(long framesRun)> beforeFrame;
    std::function<void(engine::AppRunner& runner)> afterRun;
};

/// Opens the window (--size, else the size remembered in the settings file,
/// else 540 x 960; resizable, with the game's icon and the application id as
/// its class), runs the app on it until
/// the window closes, the exit confirmation is accepted or `--frames N`
/// frames have run, and returns the exit status (0, or 1 when it cannot start).
/// Input follows SdlInput's rules (S shakes for 0.5 s at +/-2 g; the first
/// accelerometer SDL can open feeds samples). Minimising is the background,
/// restoring the foreground. F11 and --fullscreen switch full screen; a
/// resize or full screen keeps the launch design and fits it with bars. The last size outside
/// full screen is saved to the settings file at exit. With `--record FILE` the
/// game runs on the fixed 1/60 s clock and the session is written to FILE as
/// a headless script (see ScriptRecorder).
int runWindowed(const Options& options, const std::string& resourceDir, engine::AppRunner::Factory factory,
                WindowHooks hooks = {});

} // namespace desktop
