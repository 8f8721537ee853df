#pragma once
// Helpers of the menu scene tests: world boxes and taps on nodes.

#include "../../toolkit/GameTestSupport.hpp"

#include "engine/nodes/Sprite.hpp"

namespace gametest {

/// The node's content box in window points (axis-aligned).
inline engine::Rect worldBox(const engine::Node* node) {
    const engine::Vec2 a = node->convertToWorldSpace(engine::Vec2(0, 0));
    const engine::Size s = node->getContentSize();
    const engine::Vec2 b = node->convertToWorldSpace(engine::Vec2(s.width, s.height));
    return engine::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
}

/// Picture name of a sprite node, "" for anything else.
inline std::string pictureOf(const engine::Node* node) {
    const auto* sprite = dynamic_cast<const engine::Sprite*>(node);
    return sprite ? sprite->getPictureName() : std::string();
}

} // namespace gametest
