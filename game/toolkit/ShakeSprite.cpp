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
    m_bTouchEnabled = false;
    m_bAccelerometerEnabled = true;
    m_fX = m_fY = m_fZ = 0.0f;
    m_fThresholdX = m_fThresholdY = m_fThresholdZ = kThreshold;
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
    if (enabled == m_bAccelerometerEnabled)
        return;
    m_bAccelerometerEnabled = enabled;
    if (!isRunning())
        return;
    if (enabled)
        takeAccelerometer();
    else
        releaseAccelerometer();
}

void ShakeSprite::didAccelerate(engine::Acceleration* acceleration) {
    if (!m_bAccelerometerEnabled || !acceleration)
        return;
    m_fX = float(acceleration->x * 100.0);
    m_fY = float(acceleration->y * 100.0);
    m_fZ = float(acceleration->z * 100.0);
}

void ShakeSprite::update(float) {
    if (!m_bAccelerometerEnabled)
        return;
    const bool shaken = std::fabs(m_fX) >= m_fThresholdX || std::fabs(m_fY) >= m_fThresholdY ||
                        std::fabs(m_fZ) >= m_fThresholdZ;
    if (ShakeSpriteDelegate* delegate = getDelegate(); shaken && delegate)
        delegate->shakeDetected(this);
}

void ShakeSprite::onEnter() {
    engine::Sprite::onEnter();
    if (m_bAccelerometerEnabled)
        takeAccelerometer();
    scheduleUpdate();
}

void ShakeSprite::onExit() {
    releaseAccelerometer();
    engine::Sprite::onExit();
}
