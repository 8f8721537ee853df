#pragma once
// KVBaseScene: the direct base of the six game scene layers (keypad plus texture purge).

#include "game/core/app/KVKeyPadScence.hpp"

/// Every game scene's init calls this first and gives up when it fails.
class KVBaseScene : public KVKeyPadScence {
  public:
    /// KVKeyPadScence::init, then drops every cached texture no node uses.
    bool init() override;
    const char* className() const override { return "KVBaseScene"; }
};
