/*
 * Blocks input to what lies behind it by claiming touches in touchBegan while the layer and its
 * ancestors are visible. With self-dismissal on, that same touch also runs removeFromParent, which
 * takes the companion sprite away too; closeView ends the same way.
 */
#include "game/toolkit/TouchShield.hpp"

#include "engine/core/input/TouchDispatcher.hpp"
#include "engine/core/scene/Director.hpp"

namespace popups {

TouchShield* TouchShield::create() {
    TouchShield* layer = new TouchShield();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool TouchShield::init() {
    if (!engine::LayerColor::initWithColor(engine::Color4B(0, 0, 0, 0)))
        return false;
    m_selfDismiss = true;
    m_backgroundSprite.reset();
    setTouchEnabled(true);
    return true;
}

void TouchShield::closeView(engine::Node*) { removeFromParent(); }

void TouchShield::removeFromParent() {
    // Detaching may drop the last reference to this layer, yet m_backgroundSprite is read
    // afterwards, so a local reference keeps the object alive until the return.
    engine::RefPtr<TouchShield> keepAlive(this);
    if (getParent())
        removeFromParentAndCleanup(true);
    engine::RefPtr<engine::Sprite> companion = std::move(m_backgroundSprite);
    if (companion && companion->getParent())
        companion->removeFromParentAndCleanup(true);
}

void TouchShield::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

bool TouchShield::isShownWithAncestors() const {
    for (const engine::Node* node = this; node; node = node->getParent()) {
        if (!node->isVisible())
            return false;
    }
    return true;
}

bool TouchShield::touchBegan(engine::Touch*, engine::Event*) {
    // Returning false leaves the touch to later handlers, so a hidden shield blocks nothing.
    if (!isShownWithAncestors())
        return false;
    if (m_selfDismiss)
        removeFromParent();
    return true;
}

} // namespace popups
