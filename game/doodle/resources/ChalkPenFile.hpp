#pragma once
// ChalkPenFile: one colour cell of the chalk's colour grid.

#include "engine/base/Color3B.hpp"

namespace doodle {

/// one colour cell of the chalk's colour grid.
struct ChalkPenFile {
    engine::Color3B color; ///< a used colour
};

} // namespace doodle
