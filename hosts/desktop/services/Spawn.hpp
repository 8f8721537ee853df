#pragma once
// Spawn: starts desktop helper programs (mail composer, browser) without a shell.

#include <optional>
#include <string>
#include <vector>

namespace desktop {

/// Starts `argv[0]` (searched in PATH) with the arguments `argv`, passed to it
/// one by one and never through a shell, and returns at once. False (nothing
/// logged here) when the program cannot be started, e.g. it is not installed.
/// Finished children are collected by reapChildren().
bool spawnDetached(const std::vector<std::string>& argv);

/// Runs `argv` like spawnDetached, waits for it and returns what it wrote to
/// stdout, or nothing when it could not start or exited non-zero.
std::optional<std::string> runAndCapture(const std::vector<std::string>& argv);

/// Collects detached children that have exited, so none lingers as a zombie.
/// Returns how many were collected. Cheap; hosts call it now and then.
int reapChildren();

} // namespace desktop
