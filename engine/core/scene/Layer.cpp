#include "engine/core/scene/Layer.hpp"

#include "engine/core/input/Accelerometer.hpp"
#include "engine/core/input/KeypadDispatcher.hpp"
#include "engine/core/input/TouchDispatcher.hpp"
#include "engine/core/scene/Director.hpp"

namespace engine {

Layer* Layer::create() { return createAndInit<Layer>(); }

bool Layer::init() {
    if (!Node::init()) return false;
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

void Layer::setTouchEnabled(bool enabled) {
    if (m_touchEnabled == enabled) return;
    m_touchEnabled = enabled;
    if (!isRunning()) return;
    if (enabled) {
        registerWithTouchDispatcher();
    } else {
        unregisterWithTouchDispatcher();
    }
}

void Layer::setTouchMode(TouchMode mode) {
    if (m_touchMode == mode) return;
    m_touchMode = mode;
    reRegisterTouch();
}

void Layer::setTouchPriority(int priority) {
    if (m_touchPriority == priority) return;
    m_touchPriority = priority;
    reRegisterTouch();
}

void Layer::setSwallowsTouches(bool swallows) {
    if (m_swallowsTouches == swallows) return;
    m_swallowsTouches = swallows;
    reRegisterTouch();
}

void Layer::reRegisterTouch() {
    if (!m_touchEnabled || !isRunning()) return;
    unregisterWithTouchDispatcher();
    registerWithTouchDispatcher();
}

void Layer::registerWithTouchDispatcher() {
    TouchDispatcher* dispatcher = Director::getInstance()->getTouchDispatcher();
    if (m_touchMode == TouchMode::OneByOne) {
        dispatcher->addTargetedDelegate(this, m_touchPriority, m_swallowsTouches);
    } else {
        dispatcher->addStandardDelegate(this, m_touchPriority);
    }
}

void Layer::unregisterWithTouchDispatcher() {
    TouchDispatcher* dispatcher = Director::getInstance()->getTouchDispatcher();
    dispatcher->removeDelegate(static_cast<TargetedTouchDelegate*>(this));
    dispatcher->removeDelegate(static_cast<StandardTouchDelegate*>(this));
}

void Layer::setKeypadEnabled(bool enabled) {
    if (m_keypadEnabled == enabled) return;
    m_keypadEnabled = enabled;
    if (!isRunning()) return;
    KeypadDispatcher* keypad = Director::getInstance()->getKeypadDispatcher();
    if (enabled) {
        keypad->addDelegate(this);
    } else {
        keypad->removeDelegate(this);
    }
}

void Layer::setAccelerometerEnabled(bool enabled) {
    if (m_accelerometerEnabled == enabled) return;
    m_accelerometerEnabled = enabled;
    if (!isRunning()) return;
    Accelerometer* accelerometer = Director::getInstance()->getAccelerometer();
    if (enabled) {
        accelerometer->setDelegate(this);
    } else if (accelerometer->getDelegate() == this) {
        accelerometer->setDelegate(nullptr);
    }
}

void Layer::onEnter() {
    Director* director = Director::getInstance();
    if (m_touchEnabled) registerWithTouchDispatcher();
    Node::onEnter();
    if (m_accelerometerEnabled) director->getAccelerometer()->setDelegate(this);
    if (m_keypadEnabled) director->getKeypadDispatcher()->addDelegate(this);
}

void Layer::onExit() {
    Director* director = Director::getInstance();
    if (m_touchEnabled) unregisterWithTouchDispatcher();
    if (m_accelerometerEnabled && director->getAccelerometer()->getDelegate() == this) {
        director->getAccelerometer()->setDelegate(nullptr);
    }
    if (m_keypadEnabled) director->getKeypadDispatcher()->removeDelegate(this);
    Node::onExit();
}

} // namespace engine
