#pragma once
// MenuTitle: the outlined white title of the doodle panels.

#include "engine/nodes/LabelTTF.hpp"
#include "game/doodle/widgets/ZRSticker.hpp"

#include <string>

namespace PlumoDraw {

/// A white "ChalkboardSE-Bold" label of 22·s points showing `text`, in a
/// sticker with a 3·s dark brown outline and a faint shadow 3·s to the lower
/// right. `label`, when given, receives the label. Null when no font opens.
ZRSticker* makeMenuTitle(const std::string& text, engine::LabelTTF** label = nullptr);

} // namespace PlumoDraw
