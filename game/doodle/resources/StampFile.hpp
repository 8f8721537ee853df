#pragma once
// StampFile: one cell of the stamp grid: the stamp's sprite frame name.

#include "engine/base/Color3B.hpp"

#include <string>

namespace doodle {

/// one cell of the stamp grid: the stamp's sprite frame name.
struct StampFile {
    std::string fileName; ///< "stamp_1.png" .. "stamp_24.png"
};

} // namespace doodle
