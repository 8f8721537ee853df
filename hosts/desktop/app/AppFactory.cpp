#include "hosts/desktop/app/AppFactory.hpp"

#include "hosts/desktop/demo/DemoApplication.hpp"

#ifdef CLINIC_HAVE_GAME_APP
#include "game/core/app/AppDelegate.hpp"
#endif

namespace desktop {

std::unique_ptr<engine::Application> makeApplication() {
#ifdef CLINIC_HAVE_GAME_APP
    return std::make_unique<AppDelegate>();
#else
    return std::make_unique<demo::DemoApplication>();
#endif
}

bool hasGameApplication() {
#ifdef CLINIC_HAVE_GAME_APP
    return true;
#else
    return false;
#endif
}

} // namespace desktop
