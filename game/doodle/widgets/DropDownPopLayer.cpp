/*
 * Adds vertical movement of the content to the mask fade of PopLayer. Setting the content parks it
 * at the layer's top, show() moves it to its resting place and hide() sends it back to the top.
 * The base class handles the mask and the removal, and the content's x stays as the base class set
 * it.
 */
#include "game/doodle/widgets/DropDownPopLayer.hpp"

#include "engine/core/actions/Actions.hpp"

namespace doodle {

using engine::Vec2;

namespace {
// Three steps add up to 0.4 s, the same as kFadeSeconds, so the bounce and the mask fade finish
// together.
constexpr float kStep = 2.0f / 15.0f; // each of the three bounce steps, seconds
constexpr float kRate = 1.5f;
constexpr float kHideRate = 1.8f;
} // namespace

DropDownPopLayer* DropDownPopLayer::create(float width, float height) {
    return engine::createWith<DropDownPopLayer>(&DropDownPopLayer::initWithWidthAndHeight, width, height);
}

void DropDownPopLayer::setSubNode(engine::Node* node) {
    PopLayer::setSubNode(node);
    // Runs after the base call, which sets its own position; only y is replaced here.
    if (node && node == getSubNode())
        node->setPosition(Vec2(node->getPositionX(), getContentSize().height));
}

void DropDownPopLayer::show(bool animated) {
    PopLayer::show(animated);
    engine::Node* node = getSubNode();
    if (!node)
        return;
    // With a layer 480 high and content 300 high, y is 90; the animated drop then passes 30 and
    // 130 before settling at 90.
    const Vec2 target(node->getPositionX(), (getContentSize().height - node->getContentSize().height) * 0.5f);
    if (animated)
        dropIn(node, target);
    else
        node->setPosition(target);
}

void DropDownPopLayer::dropIn(engine::Node* node, const Vec2& target) {
    using namespace engine;
    node->setScaleY(0.8f);
    // The two sequences run side by side with equal steps, so each stretch or squash matches one
    // leg of the movement; change their timing together.
    node->runAction(Sequence::create({
        EaseIn::create(ScaleTo::create(kStep, 1.0f, 1.1f), kRate),
        ScaleTo::create(kStep, 1.0f, 0.9f),
        EaseOut::create(ScaleTo::create(kStep, 1.0f, 1.0f), kRate),
    }));
    node->runAction(Sequence::create({
        EaseIn::create(MoveTo::create(kStep, Vec2(target.x, target.y - 60.0f)), kRate),
        MoveTo::create(kStep, Vec2(target.x, target.y + 40.0f)),
        EaseOut::create(MoveTo::create(kStep, target), kRate),
    }));
}

void DropDownPopLayer::hide(bool animated, bool remove) {
    // Keep alive: the will-hide target or a non-animated removal may drop the last reference.
    engine::RefPtr<DropDownPopLayer> keep(this);
    m_willHide.invoke(this);
    // Read after the callback, so content replaced there is the one that slides away.
    engine::Node* node = getSubNode();
    PopLayer::hide(animated, remove);
    if (!node)
        return;
    const Vec2 away(node->getPositionX(), getContentSize().height);
    if (animated)
        node->runAction(engine::EaseInOut::create(engine::MoveTo::create(kFadeSeconds, away), kHideRate));
    else
        node->setPosition(away);
}

} // namespace doodle
