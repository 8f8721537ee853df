#pragma once
// XdgPaths: where the desktop keeps the game's data and the user's pictures.

#include <string>

namespace desktop {

/// Environment lookups, replaceable in tests.
struct Environment {
    /// Value of `name`, or "" when unset.
    virtual std::string get(const std::string& name) const;
    virtual ~Environment() = default;
};

/// The game's writable folder: $XDG_DATA_HOME/tiny-clinic, or
/// $HOME/.local/share/tiny-clinic when XDG_DATA_HOME is unset or relative.
/// Ends with '/'. Not created here.
std::string defaultDataDir(const Environment& env);

/// The user's picture folder, first of: $XDG_PICTURES_DIR (absolute); what
/// `xdg-user-dir PICTURES` prints, unless that is the home folder itself (its
/// answer when no picture folder is configured); $HOME/Pictures.
/// `askXdgUserDir` false skips the program (tests).
std::string picturesDir(const Environment& env, bool askXdgUserDir = true);

/// The album: the "Tiny Clinic" folder inside picturesDir(), without a trailing '/'.
std::string albumDir(const Environment& env, bool askXdgUserDir = true);

/// Creates `path` and its parents; false when it is not a folder afterwards.
bool makeDirectories(const std::string& path);

} // namespace desktop
