#pragma once
// CellButton: a pop-up button that stays quiet when its own touch-down disabled it.

#include "game/doodle/widgets/PopupButton.hpp"

namespace doodle {

/// The colour and stamp cells act on touch down and disable the chosen
/// cell; when the touch then ends on a disabled button only its pushed flag
/// is cleared and no touch-up event is sent, so it stays disabled.
class CellButton : public PopupButton {
  public:
    /// A button without background (set the state backgrounds next), or null.
    static CellButton* create() { return engine::createAndInit<CellButton>(); }
    const char* className() const override { return "CellButton"; }

    void touchEnded(engine::Touch* touch, engine::Event* event) override;
};

} // namespace doodle
