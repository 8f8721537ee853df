#pragma once
// TQTouchableSpriteDelegate: what a scene hears while the child drags one of its tool sprites.

class TQTouchableSprite;

/// Implemented by the scene that owns the tools; each call passes the sprite,
/// so tools are told apart by tag or identity. A callback may disable, move or
/// animate the sprite.
class TQTouchableSpriteDelegate {
  public:
    virtual ~TQTouchableSpriteDelegate() = default;
    /// A drag has begun on `sprite`.
    virtual void didStartMovingSprite(TQTouchableSprite* sprite) = 0;
    /// `sprite` has just moved by one drag step.
    virtual void didMoveSprite(TQTouchableSprite* sprite) = 0;
    /// The finger lifted, or the system cancelled the touch.
    virtual void didEndMovingSprite(TQTouchableSprite* sprite) = 0;
};
