#pragma once
// MenuCloseButton: the round close button of the doodle panels.

#include "game/doodle/widgets/PopupButton.hpp"

namespace doodle {

/// A PopupButton on the nine-slice frame "draw_gbbtn.png" at that
/// frame's own size, anchored at its centre. The caller wires, places and
/// adds it. Null when the frame is not loaded.
PopupButton* makeMenuCloseButton();

} // namespace doodle
