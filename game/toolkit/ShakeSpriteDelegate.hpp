#pragma once
// ShakeSpriteDelegate: told when the device is shaken while a shake sprite is armed.

class ShakeSprite;

/// Implemented by the scene that arms the sprite.
class ShakeSpriteDelegate {
  public:
    virtual ~ShakeSpriteDelegate() = default;
    /// A reading reached its threshold this frame; repeats every frame until
    /// the sprite is disarmed (setAccelerometerEnabled(false)), usually here.
    virtual void shakeDetected(ShakeSprite* sprite) = 0;
};
