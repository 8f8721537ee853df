#include "game/toolkit/TQShakeAccelerateSprite.hpp"

#include "engine/core/input/Acceleration.hpp"
#include "engine/core/input/Accelerometer.hpp"
#include "engine/core/scene/Director.hpp"
#include "game/toolkit/TQShakeAccelerateSpriteDelegate.hpp"

#include <cmath>

TQShakeAccelerateSprite* TQShakeAccelerateSprite::spriteWithFileName(const std::string& fileName) {
    TQShakeAccelerateSprite* sprite = new TQShakeAccelerateSprite();
    if (!sprite->initWithFile(fileName)) {
        delete sprite;
        return nullptr;
    }
    sprite->initSprite();
    sprite->autorelease();
    return sprite;
}

void TQShakeAccelerateSprite::initSprite() {
    m_bTouchEnabled = false;
    m_bAccelerometerEnabled = true;
    m_fX = m_fY = m_fZ = 0.0f;
    m_fThresholdX = m_fThresholdY = m_fThresholdZ = kThreshold;
}

void TQShakeAccelerateSprite::takeAccelerometer() {
    engine::Director::getInstance()->getAccelerometer()->setDelegate(this);
}

void TQShakeAccelerateSprite::releaseAccelerometer() {
    // Only give up what is ours: another receiver set meanwhile keeps its samples.
    engine::Accelerometer* accelerometer = engine::Director::getInstance()->getAccelerometer();
    if (accelerometer->getDelegate() == this)
        accelerometer->setDelegate(nullptr);
}

void TQShakeAccelerateSprite::setAccelerometerEnabled(bool enabled) {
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

void TQShakeAccelerateSprite::didAccelerate(engine::Acceleration* acceleration) {
    if (!m_bAccelerometerEnabled || !acceleration)
        return;
    m_fX = float(acceleration->x * 100.0);
    m_fY = float(acceleration->y * 100.0);
    m_fZ = float(acceleration->z * 100.0);
}

void TQShakeAccelerateSprite::update(float) {
    if (!m_bAccelerometerEnabled)
        return;
    const bool shaken = std::fabs(m_fX) >= m_fThresholdX || std::fabs(m_fY) >= m_fThresholdY ||
                        std::fabs(m_fZ) >= m_fThresholdZ;
    if (TQShakeAccelerateSpriteDelegate* delegate = getDelegate(); shaken && delegate)
        delegate->shakeDetected(this);
}

void TQShakeAccelerateSprite::onEnter() {
    engine::Sprite::onEnter();
    if (m_bAccelerometerEnabled)
        takeAccelerometer();
    scheduleUpdate();
}

void TQShakeAccelerateSprite::onExit() {
    releaseAccelerometer();
    engine::Sprite::onExit();
}
