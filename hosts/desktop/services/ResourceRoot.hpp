#pragma once
// ResourceRoot: finds the game's runtime resource folder next to the executable.

#include <string>
#include <vector>

namespace desktop {

/// Folders tried for `executablePath`, in order: the build tree's
/// "<build>/resources/root" (the executable lives in <build>/hosts/desktop)
/// and the installed tree's "<prefix>/share/tiny-clinic/resources" (the
/// executable lives in <prefix>/bin).
std::vector<std::string> resourceRootCandidates(const std::string& executablePath);

/// The first candidate that holds the strings table "en.txt", with a trailing
/// '/', or "" when none does.
std::string findResourceRoot(const std::string& executablePath);

/// Absolute path of the running executable ("/proc/self/exe"), or "".
std::string executablePath();

} // namespace desktop
