#include "game/core/bridge/PlatformBridge.hpp"

namespace {

PlatformBridge* s_bridge = nullptr;

} // namespace

PlatformBridge* setPlatformBridge(PlatformBridge* bridge) {
    PlatformBridge* previous = s_bridge;
    s_bridge = bridge;
    return previous;
}

PlatformBridge* platformBridge() {
    return s_bridge;
}
