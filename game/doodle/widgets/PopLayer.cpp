/*
 * Lays a mask under the content and claims touches through a swallowing delegate. Content goes in
 * through setSubNode(), while show() and hide() change only the mask's opacity, apart from the
 * optional removal at the end of a hide. Both stop the mask's running action first, so the latest
 * call decides the outcome.
 */
#include "game/doodle/widgets/PopLayer.hpp"

#include "engine/core/actions/Actions.hpp"
#include "engine/core/scene/Director.hpp"

namespace doodle {

using engine::Vec2;

bool PopLayer::initWithWidthAndHeight(float width, float height) {
    if (!Layer::init())
        return false;
    setTouchEnabled(true);
    setContentSize(engine::Size(width, height));
    m_maskLayer = engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), width, height);
    if (!m_maskLayer)
        return false;
    m_maskLayer->setPosition(Vec2(0, 0));
    // The mask is created opaque, so it must be made transparent here to stay unseen until show().
    m_maskLayer->setOpacity(0);
    addChild(m_maskLayer, -999);
    return true;
}

void PopLayer::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

// Claims the touch wherever it lands; together with the swallow flag set at registration, this
// keeps it from delegates asked later.
bool PopLayer::touchBegan(engine::Touch*, engine::Event*) { return true; }

void PopLayer::setSubNode(engine::Node* node) {
    // Setting the same node again must stop here, or the code below would detach it with cleanup
    // and then add it back.
    if (node == m_subNode)
        return;
    if (m_subNode)
        m_subNode->removeFromParentAndCleanup(true);
    m_subNode = node;
    if (!node)
        return;
    const engine::Size mine = getContentSize();
    const engine::Size its = node->getContentSize();
    node->setAnchorPoint(Vec2(0.5f, 0.5f));
    node->setPosition(Vec2((mine.width - its.width) * 0.5f, (mine.height - its.height) * 0.5f));
    addChild(node, 0);
}

void PopLayer::show(bool animated) {
    // Also cancels a pending hide: its detach callback belongs to the stopped action, so a layer
    // shown again during the fade is not removed.
    m_maskLayer->stopAllActions();
    if (animated)
        m_maskLayer->runAction(engine::FadeTo::create(kFadeSeconds, kMaskOpacity));
    else
        m_maskLayer->setOpacity(kMaskOpacity);
}

void PopLayer::hide(bool animated, bool remove) {
    m_maskLayer->stopAllActions();
    if (!animated) {
        m_maskLayer->setOpacity(0);
        // Removal comes last because it may release the layer; no member may be used after it.
        if (remove)
            hiddenAnimationDone();
        return;
    }
    engine::FiniteTimeAction* fade = engine::FadeTo::create(kFadeSeconds, 0);
    // The sequence delays the detachment until the fade has ended; without remove, the layer stays
    // with its parent.
    if (remove)
        fade = engine::Sequence::create({fade, engine::CallFunc::create(this, &PopLayer::hiddenAnimationDone)});
    m_maskLayer->runAction(fade);
}

void PopLayer::hiddenAnimationDone() { removeFromParentAndCleanup(true); }

} // namespace doodle
