#pragma once
// ButtonFace: a nine-slice button background with pictures centred on it, as the doodle buttons are built.

#include "engine/base/Color3B.hpp"
#include "engine/nodes/Scale9Sprite.hpp"

#include <initializer_list>
#include <optional>
#include <string>

namespace doodle {

/// One picture (a sprite frame) on a button background.
struct FacePicture {
    std::string frame;                  ///< sprite frame name
    float scale = 1.0f;                 ///< picture scale
    std::optional<engine::Color3B> tint; ///< colour multiplied in, when set
};

/// The nine-slice frame `background` with `pictures` added in order at its
/// centre lowered by `lowered` points (later ones on top); null when the
/// background frame is missing (a missing picture is left out).
engine::Scale9Sprite* makeButtonFace(const std::string& background, std::initializer_list<FacePicture> pictures,
                                     float lowered = 0.0f);

} // namespace doodle
