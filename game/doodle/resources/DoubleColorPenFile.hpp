#pragma once
// DoubleColorPenFile: one colour cell of the two-colour pen's grid.

#include "engine/base/Color3B.hpp"

namespace doodle {

/// one colour cell of the two-colour pen's grid.
struct DoubleColorPenFile {
    engine::Color3B outsideColor; ///< outline colour
    engine::Color3B insideColor;  ///< core colour
};

} // namespace doodle
