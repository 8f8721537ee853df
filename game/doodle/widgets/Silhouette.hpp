#pragma once
// Silhouette: a picture of a sprite's shape filled with one colour, for outlines and shadows.

#include "engine/base/Color4F.hpp"
#include "engine/nodes/RenderTexture.hpp"
#include "engine/nodes/Sprite.hpp"

namespace doodle {

/// Renders `sprite` into a new render texture of its content size cleared
/// to `color`, with the blend that keeps the colour scaled by the sprite's
/// alpha; the sprite's anchor, position, visibility and blend are put back.
/// The result (autoreleased) sits at the sprite's position with its
/// visibility; null without a GL renderer or for an empty sprite.
engine::RenderTexture* makeSilhouette(engine::Sprite* sprite, const engine::Color4F& color);

} // namespace doodle
