#pragma once
// GameEntry: connects the Android entry points (AppEntryHooks) to the game's AppRunner.

namespace engine {
class AppRunner;
}

/// The Android renderer owns its GL context and keeps it current on the GL
/// thread; these hooks drive one process-wide AppRunner around the game's
/// AppDelegate on that context, so the JNI entry reaches the same launch,
/// recovery, frame and lifecycle code as the desktop host. Call once before
/// the first surface (the library's load hook is the place).
void installAppEntryHooks();

/// The runner the hooks drive (built by the first call); for the host and tests.
engine::AppRunner& appEntryRunner();
