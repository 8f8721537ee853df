#pragma once
// DoubleColor: an outline colour and a core colour of the two-colour pen palette.

#include "engine/base/Color3B.hpp"

namespace doodle {

/// an outline colour and a core colour of the two-colour pen palette.
struct DoubleColor {
    engine::Color3B outside; ///< the wide outline
    engine::Color3B inside;  ///< the core
};

} // namespace doodle
