#pragma once
// PenPictures: the layered pen pictures the top bar's pen button shows per pen kind.

#include "engine/nodes/Scale9Sprite.hpp"

#include <string>

namespace doodle {

/// The nine-slice `background` with the pictures of pen type `penType`
/// (0..4) at `scale`, the tinted layers in the catalogue colour at
/// `colorIndex` (a used colour, or a colour pair for the two-colour pen;
/// clamped to the lists). Null when the background is missing.
engine::Scale9Sprite* makePenFace(const std::string& background, int penType, int colorIndex, float scale);

} // namespace doodle
