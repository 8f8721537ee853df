#pragma once
// Application: the app object a host creates on the first surface and drives through its life.

#include "engine/platform/AutomationValue.hpp"

#include <string>
#include <vector>

namespace engine {

/// The game implements this (its application delegate); a host never calls
/// game code any other way. Every call runs on the GL thread.
///
/// Life of an application, as the host's surface entry drives it (see
/// AppRunner): the first surface-created call creates the application, gives
/// the Director its designWidth() and the surface size in pixels as frame
/// size, and calls applicationDidFinishLaunching() once; the host then runs frames. Leaving the
/// screen calls applicationDidEnterBackground(), coming back
/// applicationWillEnterForeground(). A later surface-created call means the GL
/// context was lost: the engine reloads its GL resources and the application
/// object is not called at all (it may observe the "event_come_to_foreground"
/// notification instead).
class Application {
public:
    virtual ~Application() = default;

    /// Points across the box every scene lays out in (its height follows the
    /// surface's shape). Read once, before the launch; the game says it here
    /// and nowhere else.
    virtual float designWidth() const = 0;

    /// Launch sequence: frame interval, sounds, the first scene. The
    /// Director's frame size is already the surface size and its window the
    /// box of designWidth() points fitted to it. Returns
    /// false when the app cannot start; the host then ends the run.
    virtual bool applicationDidFinishLaunching() = 0;
    /// The app left the screen: stop the frame loop, pause the music.
    virtual void applicationDidEnterBackground() = 0;
    /// The app is back: restart the frame loop, resume the music.
    virtual void applicationWillEnterForeground() = 0;

    /// Test automation hook: named values of the app's state that the headless
    /// driver writes under "state" in every dump (e.g. "patientId" -> 4,
    /// "patientNode" -> the carried node or null). The order is kept. Default:
    /// nothing. Read only; must not change the state.
    virtual std::vector<AutomationValue> automationState() const { return {}; }
};

} // namespace engine
