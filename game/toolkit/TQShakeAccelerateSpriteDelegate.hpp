#pragma once
// TQShakeAccelerateSpriteDelegate: told when the device is shaken while a shake sprite is armed.

class TQShakeAccelerateSprite;

/// Implemented by the scene that arms the sprite.
class TQShakeAccelerateSpriteDelegate {
  public:
    virtual ~TQShakeAccelerateSpriteDelegate() = default;
    /// A reading reached its threshold this frame; repeats every frame until
    /// the sprite is disarmed (setAccelerometerEnabled(false)), usually here.
    virtual void shakeDetected(TQShakeAccelerateSprite* sprite) = 0;
};
