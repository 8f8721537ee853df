#pragma once
// Dialogs: the modal questions the desktop services ask the user.

#include <string>
#include <vector>

namespace desktop {

/// Shown on the GL thread; the game waits while one is open. The windowed host
/// implements it with SDL message boxes; tests script the answers.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    /// Shows `message` with one button per entry of `buttons` (left to right);
    /// returns the index pressed, or -1 when the dialog was closed or could not be shown.
    virtual int ask(const std::string& title, const std::string& message,
                    const std::vector<std::string>& buttons) = 0;
};

} // namespace desktop
