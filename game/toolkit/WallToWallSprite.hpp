#pragma once
// WallToWallSprite: a piece of room (a table, a counter) stretched across the whole window, margins included.

#include "engine/nodes/Sprite.hpp"

#include <string>

/// A picture anchored at its lower-left corner whose left and right edges
/// follow the window's visible area (the laid-out box and any margin beside
/// it), in its parent's points: placed where the box's left edge is and
/// scaled across, it reaches the window's edges on every shape, also after
/// a resize of the running scene. Its height and y stay as set.
class WallToWallSprite : public engine::Sprite {
  public:
    /// The picture `fileName`, or null when it cannot be loaded.
    static WallToWallSprite* create(const std::string& fileName);
    void visit(engine::Renderer& renderer, const engine::AffineTransform& parentWorld) override;

  private:
    void spanWindow();
};
