#pragma once
// AppDelegate: the game's application object; launch sequence, background and foreground.

#include "engine/platform/Application.hpp"

/// What a host creates on the first surface. Launch sets up the view, frame
/// interval and sound and runs the title scene; leaving the screen stops the
/// frame loop and pauses the music, coming back restarts both (music the
/// child switched off stays off, because stopped music is never resumed).
/// A lost GL context never reaches this object: the engine reloads its GL
/// resources and posts "event_come_to_foreground".
class AppDelegate : public engine::Application {
  public:
    /// Background music of the whole game, looping from launch.
    static constexpr const char* kMusic = "game.mp3";
    /// Volume of the background music, 0..1.
    static constexpr float kMusicVolume = 0.2f;

    float designWidth() const override;
    /// The launch sequence; false (with a log line) when the title scene cannot be built.
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    /// patientId, musicOn, patientNode, insideViewNode, albumCounter, in that order.
    std::vector<engine::AutomationValue> automationState() const override;
};
