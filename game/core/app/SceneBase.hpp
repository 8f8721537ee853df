#pragma once
// SceneBase: the direct base of the six game scene layers (keypad plus texture purge).

#include "game/core/app/KeypadLayer.hpp"

/// Every game scene's init calls this first and gives up when it fails.
class SceneBase : public KeypadLayer {
  public:
    /// KeypadLayer::init, then drops every cached texture no node uses.
    bool init() override;
    const char* className() const override { return "SceneBase"; }
};
