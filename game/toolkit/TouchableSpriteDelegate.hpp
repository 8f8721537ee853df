#pragma once
// TouchableSpriteDelegate: what a scene hears while the child drags one of its tool sprites.

class TouchableSprite;

/// Implemented by the scene that owns the tools; each call passes the sprite,
/// so tools are told apart by tag or identity. A callback may disable, move or
/// animate the sprite.
class TouchableSpriteDelegate {
  public:
    virtual ~TouchableSpriteDelegate() = default;
    /// A drag has begun on `sprite`.
    virtual void didStartMovingSprite(TouchableSprite* sprite) = 0;
    /// `sprite` has just moved by one drag step.
    virtual void didMoveSprite(TouchableSprite* sprite) = 0;
    /// The finger lifted, or the system cancelled the touch.
    virtual void didEndMovingSprite(TouchableSprite* sprite) = 0;
};
