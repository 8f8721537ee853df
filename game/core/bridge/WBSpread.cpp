#include "game/core/bridge/WBSpread.hpp"

#include "game/core/bridge/PlatformBridge.hpp"

void WBSpread::openVeltoUrl() {
    if (PlatformBridge* bridge = platformBridge())
        bridge->openVeltoUrl();
}

void WBSpread::loadChartBoost() {
    if (PlatformBridge* bridge = platformBridge())
        bridge->loadChartBoost();
}
