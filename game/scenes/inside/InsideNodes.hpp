#pragma once
// InsideNodes: small helpers the inside view's files share (pictures, frame animations, random draws, ring placement).

#include "engine/base/Vec2.hpp"

#include <functional>
#include <initializer_list>
#include <string>

namespace engine {
class Animate;
class Node;
class Sprite;
} // namespace engine

namespace inside {

/// The design box's own scale for double-size artwork measures.
constexpr float sizeScale = 0.5f;
/// The inside view's value of pi (degrees -> radians).
constexpr float kPi = 3.14f;

/// A sprite of `picture`, or an untextured one when it cannot be loaded (the
/// texture cache has said why), so the scene always has its node.
engine::Sprite* pictureSprite(const std::string& picture);
/// A frame animation of `pictures`, `delay` seconds each, leaving the last
/// frame shown; null (logged) when a picture is missing.
engine::Animate* frameAnimation(std::initializer_list<const char*> pictures, float delay);
/// A draw of the C library's never-seeded 48-bit generator, modulo `n` (> 0).
int randomBelow(int n);
/// Degrees -> radians with the view's pi.
float radians(float degrees);

/// The tag of a tool's slide home, stopped when the tool is caught again.
constexpr int kSlideHomeTag = 77;
/// `tool` slides to `home` in 0.3 s (its touch stays on: it can be caught on its way).
void slideHome(engine::Node* tool, const engine::Vec2& home);

/// One candidate place on a ring: where, at which angle (degrees) and radius (points).
struct RingSpot {
    engine::Vec2 position;
    float angle = 0.0f;
    int radius = 0;
};
/// Draws spots with `draw` until `isFree` accepts one. After `maxTries` draws
/// (>= 1) the last spot is taken anyway, so a crowded ring never hangs the scene.
RingSpot findRingSpot(const std::function<RingSpot()>& draw, const std::function<bool(const RingSpot&)>& isFree,
                      int maxTries);

} // namespace inside
