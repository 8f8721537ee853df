#pragma once
// ShakeSprite: a picture that reports a hard shake of the device while it is armed.

#include "engine/base/WeakPtr.hpp"
#include "engine/core/input/AccelerometerDelegate.hpp"
#include "engine/core/input/TargetedTouchDelegate.hpp"
#include "engine/nodes/Sprite.hpp"
#include "game/toolkit/ShakeSpriteDelegate.hpp"

#include <string>

class ShakeSpriteDelegate;

/// While armed and in the running scene it is the engine's accelerometer
/// receiver and stores each sample × 100 (hundredths of g); every frame a
/// reading at or above its threshold (150, i.e. 1.5 g, on any axis) is
/// reported to the delegate. Readings survive disarming.
class ShakeSprite : public engine::Sprite,
                                public engine::AccelerometerDelegate,
                                public engine::TargetedTouchDelegate {
  public:
    /// Threshold of every axis, hundredths of g.
    static constexpr float kThreshold = 150.0f;

    /// The picture `fileName` as an armed shake sprite (autoreleased), or null.
    static ShakeSprite* spriteWithFileName(const std::string& fileName);
    /// Touch off, armed, readings 0, thresholds 150.
    virtual void initSprite();
    const char* className() const override { return "ShakeSprite"; }

    /// Receiver of the shake report (not owned); none by default.
    virtual ShakeSpriteDelegate* getDelegate() const { return m_delegate.get(); }
    virtual void setDelegate(ShakeSpriteDelegate* delegate) { m_delegate = delegate; }

    /// Arms or disarms; while running this also takes or gives up the accelerometer.
    void setAccelerometerEnabled(bool enabled);
    /// Whether the sprite is armed; true after creation.
    bool getAccelerometerStatu() const { return m_accelerometerEnabled; }
    /// Stored only; the sprite takes no touches.
    void setTouchEnabled(bool enabled) { m_touchEnabled = enabled; }
    bool isTouchEnabled() const { return m_touchEnabled; }
    /// The latest stored reading, hundredths of g.
    float readingX() const { return m_x; }
    float readingY() const { return m_y; }
    float readingZ() const { return m_z; }

    bool touchBegan(engine::Touch* touch, engine::Event* event) override { return false; }
    /// Stores the sample × 100 while armed; ignored otherwise.
    void didAccelerate(engine::Acceleration* acceleration) override;
    void update(float dt) override;
    void onEnter() override;
    void onExit() override;

  protected:
    ShakeSprite() = default;

  private:
    void takeAccelerometer();
    void releaseAccelerometer();

    engine::WeakPtr<ShakeSpriteDelegate> m_delegate; ///< a Ref, watched, not owned
    bool m_accelerometerEnabled = false;
    bool m_touchEnabled = false;
    float m_x = 0.0f, m_y = 0.0f, m_z = 0.0f;
    float m_thresholdX = 0.0f, m_thresholdY = 0.0f, m_thresholdZ = 0.0f;
};
