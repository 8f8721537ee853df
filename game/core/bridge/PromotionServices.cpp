#include "game/core/bridge/PromotionServices.hpp"

#include "game/core/bridge/PlatformBridge.hpp"

void PromotionServices::openVeltoUrl() {
    if (PlatformBridge* bridge = platformBridge())
        bridge->openVeltoUrl();
}

void PromotionServices::loadChartBoost() {
    if (PlatformBridge* bridge = platformBridge())
        bridge->loadChartBoost();
}
