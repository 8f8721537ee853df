#pragma once
// PromotionButton: the popping promotion button with its letter badge (title and result scenes).

#include <functional>
#include <string>
#include <vector>

namespace engine {
class ControlButton;
}

/// Builds the control button of "ui_start.png" (highlighted: "ui_start1.png")
/// at the picture's own size, zoom on touch down off, calling `onClick` on
/// touch up inside, with the PromotionBadge on its arc around the
/// centre. It starts at scale 0 and runs its pop: wait 1.0 s, scale to 1.0 in
/// 0.2 s, to 0.8 in 0.2 s, wait 0.5 s. The caller places it (its content size
/// is the picture's size) and adds it. Null when the picture is missing.
engine::ControlButton* createPromotionButton(std::function<void()> onClick);
/// The pictures createPromotionButton loads (for the preload list of a scene that leads to one).
std::vector<std::string> promotionButtonPictures();
