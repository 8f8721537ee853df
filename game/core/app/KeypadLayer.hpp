#pragma once
// KeypadLayer: base layer of every game scene; the back key asks for the exit confirmation.

#include "engine/core/scene/Layer.hpp"

/// A layer with the back and menu keys switched on. The back key only asks
/// the platform to confirm leaving the app; the running scene stays as it is.
class KeypadLayer : public engine::Layer {
  public:
    /// The layer's own init, then logs "~~~~~~~~~~~~~~~1" and enables the keypad.
    bool init() override;
    const char* className() const override { return "KeypadLayer"; }
    /// Logs "~~~~~~~~~~~~~~~2" and asks the platform for its exit confirmation.
    void keyBackClicked() override;
    /// Nothing.
    void keyMenuClicked() override;
};
