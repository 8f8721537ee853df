#include "game/toolkit/KVPopLayer.hpp"

#include "engine/core/input/TouchDispatcher.hpp"
#include "engine/core/scene/Director.hpp"

namespace KVUI {

KVPopLayer* KVPopLayer::create() {
    KVPopLayer* layer = new KVPopLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool KVPopLayer::init() {
    if (!engine::LayerColor::initWithColor(engine::Color4B(0, 0, 0, 0)))
        return false;
    m_bSelfDismiss = true;
    m_pBackgroundSprite.reset();
    setTouchEnabled(true);
    return true;
}

void KVPopLayer::closeView(engine::Node*) { removeFromParent(); }

void KVPopLayer::removeFromParent() {
    engine::RefPtr<KVPopLayer> keepAlive(this);
    if (getParent())
        removeFromParentAndCleanup(true);
    engine::RefPtr<engine::Sprite> companion = std::move(m_pBackgroundSprite);
    if (companion && companion->getParent())
        companion->removeFromParentAndCleanup(true);
}

void KVPopLayer::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

bool KVPopLayer::isShownWithAncestors() const {
    for (const engine::Node* node = this; node; node = node->getParent()) {
        if (!node->isVisible())
            return false;
    }
    return true;
}

bool KVPopLayer::touchBegan(engine::Touch*, engine::Event*) {
    if (!isShownWithAncestors())
        return false;
    if (m_bSelfDismiss)
        removeFromParent();
    return true;
}

} // namespace KVUI
