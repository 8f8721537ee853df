/*
 * Turns accelerometer samples into shake reports in two steps. didAccelerate only stores the
 * newest sample; update, scheduled from onEnter, compares the stored values with the thresholds
 * once a frame and calls the delegate. The armed flag gates both steps and decides whether
 * entering the scene claims the Director's accelerometer, which onExit gives back.
 */
#include "game/toolkit/ShakeSprite.hpp"

#include "engine/core/input/Acceleration.hpp"
#include "engine/core/input/Accelerometer.hpp"
#include "engine/core/scene/Director.hpp"
#include "game/toolkit/ShakeSpriteDelegate.hpp"

#include <cmath>

ShakeSprite* ShakeSprite::spriteWithFileName(const std::string& fileName) {
    ShakeSprite* sprite = new ShakeSprite();
    if (!sprite->initWithFile(fileName)) {
        delete sprite;
        return nullptr;
    }
    sprite->initSprite();
    sprite->autorelease();
    return sprite;
}

void ShakeSprite::initSprite() {
    m_touchEnabled = false;
    m_accelerometerEnabled = true;
    m_x = m_y = m_z = 0.0f;
    m_thresholdX = m_thresholdY = m_thresholdZ = kThreshold;
}

void ShakeSprite::takeAccelerometer() {
    engine::Director::getInstance()->getAccelerometer()->setDelegate(this);
}

void ShakeSprite::releaseAccelerometer() {
    // Only give up what is ours: another receiver set meanwhile keeps its samples.
    engine::Accelerometer* accelerometer = engine::Director::getInstance()->getAccelerometer();
    if (accelerometer->getDelegate() == this)
        accelerometer->setDelegate(nullptr);
}

void ShakeSprite::setAccelerometerEnabled(bool enabled) {
    if (enabled == m_accelerometerEnabled)
        return;
    m_accelerometerEnabled = enabled;
    // Outside the running scene only the flag changes; onEnter reads it later and claims the
    // accelerometer then.
    if (!isRunning())
        return;
    if (enabled)
        takeAccelerometer();
    else
        releaseAccelerometer();
}

void ShakeSprite::didAccelerate(engine::Acceleration* acceleration) {
    if (!m_accelerometerEnabled || !acceleration)
        return;
    m_x = float(acceleration->x * 100.0);
    m_y = float(acceleration->y * 100.0);
    m_z = float(acceleration->z * 100.0);
}

void ShakeSprite::update(float) {
    if (!m_accelerometerEnabled)
        return;
    // One axis is enough, and the sign is dropped so a jolt either way counts: a sample of -1.6 is
    // stored as -160 and passes 150, while 1.0 on all three axes does not.
    const bool shaken = std::fabs(m_x) >= m_thresholdX || std::fabs(m_y) >= m_thresholdY ||
                        std::fabs(m_z) >= m_thresholdZ;
    if (ShakeSpriteDelegate* delegate = getDelegate(); shaken && delegate)
        delegate->shakeDetected(this);
}

void ShakeSprite::onEnter() {
    engine::Sprite::onEnter();
    if (m_accelerometerEnabled)
        takeAccelerometer();
    scheduleUpdate();
}

void ShakeSprite::onExit() {
    releaseAccelerometer();
    engine::Sprite::onExit();
}
