#pragma once
// LightPenFile: one colour cell of the highlighter's colour grid.

#include "engine/base/Color3B.hpp"

namespace doodle {

/// one colour cell of the highlighter's colour grid.
struct LightPenFile {
    engine::Color3B color; ///< a used colour
};

} // namespace doodle
