#pragma once
// ZRPlusControlButton: a pop-up button that stays quiet when its own touch-down disabled it.

#include "game/doodle/widgets/ZRMenuControlButton.hpp"

namespace PlumoDraw {

/// The colour and stamp cells act on touch down and disable the chosen
/// cell; when the touch then ends on a disabled button only its pushed flag
/// is cleared and no touch-up event is sent, so it stays disabled.
class ZRPlusControlButton : public ZRMenuControlButton {
  public:
    /// A button without background (set the state backgrounds next), or null.
    static ZRPlusControlButton* create() { return engine::createAndInit<ZRPlusControlButton>(); }
    const char* className() const override { return "ZRPlusControlButton"; }

    void touchEnded(engine::Touch* touch, engine::Event* event) override;
};

} // namespace PlumoDraw
