#pragma once
// runWindowed: the game in a desktop window with mouse, touch, keys, sensor and sound.

#include "engine/platform/AppRunner.hpp"
#include "hosts/desktop/services/Options.hpp"

#include <string>

namespace desktop {

/// Opens the window (default 540 x 960, resizable), runs the app on it until
/// the window closes, the exit confirmation is accepted or `--frames N`
/// frames have run, and returns the exit status (0, or 1 when it cannot start).
/// Input: the left mouse button and every finger of a touch screen are
/// touches; Escape, Backspace and the Android back key are the back key; F1
/// and the menu key the menu key; S shakes (0.5 s of +/-2 g); an accelerometer
/// SDL can open feeds samples. Minimising is the background, restoring the
/// foreground.
int runWindowed(const Options& options, const std::string& resourceDir, engine::AppRunner::Factory factory);

} // namespace desktop
