#pragma once
// NormalPenFile: one colour cell of the pencil's colour grid.

#include "engine/base/Color3B.hpp"

namespace doodle {

/// one colour cell of the pencil's colour grid.
struct NormalPenFile {
    engine::Color3B color; ///< a used colour
};

} // namespace doodle
