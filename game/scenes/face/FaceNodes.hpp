#pragma once
// FaceNodes: small node helpers the face scene's files share (pictures, space conversion).

#include "engine/base/Vec2.hpp"

#include <string>

namespace engine {
class Animate;
class Node;
class ParticleSystem;
class Sprite;
} // namespace engine

namespace face {

/// A sprite of `picture`; an untextured sprite when the picture cannot be
/// loaded (the texture cache has logged it), so the scene always has its node.
engine::Sprite* pictureSprite(const std::string& picture);
/// Shows the whole of `picture` on `sprite` (ignored for a null sprite).
void showPicture(engine::Sprite* sprite, const std::string& picture);
/// `point` in `from`'s space, through world space, in `to`'s space.
engine::Vec2 convertPoint(const engine::Node* from, const engine::Vec2& point, const engine::Node* to);
/// A frame animation of `frames` copies of `picture`, `delay` seconds each,
/// leaving the last frame shown; null (logged) when the picture is missing.
engine::Animate* stillAnimation(const std::string& picture, int frames, float delay);
/// A particle system of `plist` that removes itself when finished, added to
/// `parent` at `z` and `position`; null (logged) when the definition is missing.
engine::ParticleSystem* addParticles(const char* plist, engine::Node* parent, int z, const engine::Vec2& position,
                                     float scale = 1.0f);
/// A draw of the C library's never-seeded 48-bit generator, modulo `n` (> 0).
int randomBelow(int n);

} // namespace face
