#pragma once
// MenuTitle: the outlined white title of the doodle panels.

#include "engine/nodes/LabelTTF.hpp"
#include "game/doodle/widgets/Sticker.hpp"

#include <string>

namespace doodle {

/// A white "ChalkboardSE-Bold" label of 22·s points showing `text`, in a
/// sticker with a 3·s dark brown outline and a faint shadow 3·s to the lower
/// right. `label`, when given, receives the label. Null when no font opens.
Sticker* makeMenuTitle(const std::string& text, engine::LabelTTF** label = nullptr);

} // namespace doodle
