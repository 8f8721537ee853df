#pragma once
// makeApplication: the application object this build of the host runs.

#include "engine/platform/Application.hpp"

#include <memory>

namespace desktop {

/// The game's application delegate when the game is built in, else the engine demo.
std::unique_ptr<engine::Application> makeApplication();

/// Whether makeApplication() gives the game (false: the demo).
bool hasGameApplication();

} // namespace desktop
