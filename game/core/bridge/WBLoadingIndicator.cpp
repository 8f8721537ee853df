#include "game/core/bridge/WBLoadingIndicator.hpp"

#include "game/core/bridge/PlatformBridge.hpp"

void WBLoadingIndicator::showLoadingIndicator() {
    if (PlatformBridge* bridge = platformBridge())
        bridge->showLoadingIndicator();
}

void WBLoadingIndicator::hideLoadingIndicator() {
    if (PlatformBridge* bridge = platformBridge())
        bridge->hideLoadingIndicator();
}
