#include "game/core/bridge/LoadingIndicator.hpp"

#include "game/core/bridge/PlatformBridge.hpp"

void LoadingIndicator::showLoadingIndicator() {
    if (PlatformBridge* bridge = platformBridge())
        bridge->showLoadingIndicator();
}

void LoadingIndicator::hideLoadingIndicator() {
    if (PlatformBridge* bridge = platformBridge())
        bridge->hideLoadingIndicator();
}
