#include "hosts/desktop/app/AppFactory.hpp"

#include "game/core/app/AppDelegate.hpp"

namespace desktop {

std::unique_ptr<engine::Application> makeApplication() { return std::make_unique<AppDelegate>(); }

} // namespace desktop
