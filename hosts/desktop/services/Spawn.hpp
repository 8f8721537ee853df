#pragma once
// Spawn: starts desktop helper programs (mail composer, browser) without a shell.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace desktop {

/// How a detached program ended: its exit status, or 128 + the signal that ended it.
using ProgramEnded = std::function<void(int status)>;

/// Starts `argv[0]` (searched in PATH) with the arguments `argv`, passed to it
/// one by one and never through a shell, and returns at once. False (nothing
/// logged here) when the program cannot be started, e.g. it is not installed.
/// The program is never waited for here: reapChildren() collects it once it
/// has exited and then tells `ended`, on the thread that calls reapChildren().
bool spawnDetached(const std::vector<std::string>& argv, ProgramEnded ended = {});

/// Runs `argv` like spawnDetached, waits for it and returns what it wrote to
/// stdout, or nothing when it could not start or exited non-zero.
std::optional<std::string> runAndCapture(const std::vector<std::string>& argv);

/// Collects detached children that have exited, so none lingers as a zombie,
/// and tells each one's `ended`. Returns how many were collected. Cheap (no
/// waiting): hosts call it every frame.
int reapChildren();

} // namespace desktop
