#pragma once
// makeApplication: the application object the desktop host runs, the game.

#include "engine/platform/Application.hpp"

#include <memory>

namespace desktop {

/// The game's application delegate.
std::unique_ptr<engine::Application> makeApplication();

} // namespace desktop
