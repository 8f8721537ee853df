#pragma once
// runWindowed: the game in a desktop window with mouse, touch, keys, sensor and sound.

#include "engine/platform/AppRunner.hpp"
#include "hosts/desktop/services/Options.hpp"

#include <string>

namespace desktop {

/// Opens the window (--size, else the size remembered in the settings file,
/// else 540 x 960; resizable, with the game's icon and the application id as
/// its class), runs the app on it until
/// the window closes, the exit confirmation is accepted or `--frames N`
/// frames have run, and returns the exit status (0, or 1 when it cannot start).
/// Input: the left mouse button and every finger of a touch screen are
/// touches; Escape, Backspace and the Android back key are the back key; F1
/// and the menu key the menu key; S shakes (0.5 s of +/-2 g); an accelerometer
/// SDL can open feeds samples. Minimising is the background, restoring the
/// foreground. F11 and --fullscreen switch full screen; a resize or full
/// screen keeps the launch design and fits it with bars. The last size outside
/// full screen is saved to the settings file at exit.
int runWindowed(const Options& options, const std::string& resourceDir, engine::AppRunner::Factory factory);

} // namespace desktop
