#include "game/core/bridge/ExitConfirm.hpp"

#include "game/core/bridge/PlatformBridge.hpp"

void showExitConfirmDlg() {
    if (PlatformBridge* bridge = platformBridge())
        bridge->showExitConfirmDlg();
}
