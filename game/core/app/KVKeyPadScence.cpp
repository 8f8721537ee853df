#include "game/core/app/KVKeyPadScence.hpp"

#include "engine/base/Log.hpp"
#include "game/core/bridge/ExitConfirm.hpp"

bool KVKeyPadScence::init() {
    if (!engine::Layer::init())
        return false;
    engine::logInfo("", "~~~~~~~~~~~~~~~1");
    setKeypadEnabled(true);
    return true;
}

void KVKeyPadScence::keyBackClicked() {
    engine::logInfo("", "~~~~~~~~~~~~~~~2");
    showExitConfirmDlg();
}

void KVKeyPadScence::keyMenuClicked() {}
