#pragma once
// DemoApplication: a small engine scene for the driver tests: an application that is not the game.

#include "engine/platform/Application.hpp"

namespace demo {

/// A warm coloured scene with a round sprite that jumps to and follows the
/// touch (the pressed mouse), turns with the accelerometer's x and asks for
/// the exit confirmation on the back key. Shows that window, input, drawing
/// and the platform services work before the game exists.
class DemoApplication : public engine::Application {
public:
    /// The demo lays out in a box as wide as the game's.
    float designWidth() const override { return 320.0f; }
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    std::vector<engine::AutomationValue> automationState() const override;
};

} // namespace demo
