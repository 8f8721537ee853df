/*
 * Switches key input on once the base layer is ready, then turns a back press into an exit
 * confirmation request.
 */
#include "game/core/app/KeypadLayer.hpp"

#include "engine/base/Log.hpp"
#include "game/core/bridge/ExitConfirm.hpp"

bool KeypadLayer::init() {
    // On failure the keypad stays off, because enabling it comes after this check.
    if (!engine::Layer::init())
        return false;
    engine::logInfo("", "~~~~~~~~~~~~~~~1");
    setKeypadEnabled(true);
    return true;
}

void KeypadLayer::keyBackClicked() {
    engine::logInfo("", "~~~~~~~~~~~~~~~2");
    showExitConfirmDlg();
}

void KeypadLayer::keyMenuClicked() {}
