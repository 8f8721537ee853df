#pragma once
// SdlDialogs: the desktop services' questions as SDL message boxes over the game window.

#include "hosts/desktop/services/Dialogs.hpp"

#include <SDL.h>

namespace desktop {

/// Modal message boxes; the game's frame loop waits while one is open.
class SdlDialogs : public Dialogs {
public:
    /// `parent` may be null (a free-standing box).
    explicit SdlDialogs(SDL_Window* parent) : m_parent(parent) {}

    int ask(const std::string& title, const std::string& message, const std::vector<std::string>& buttons) override;

    /// Whether a box was open since the last call (its time must not count as game time).
    bool takeWasOpen() {
        const bool was = m_wasOpen;
        m_wasOpen = false;
        return was;
    }

private:
    SDL_Window* m_parent;
    bool m_wasOpen = false;
};

} // namespace desktop
