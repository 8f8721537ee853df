/*
 * Moves a sprite with the finger and tells its delegate about it. touchBegan decides whether the
 * touch is claimed and remembers where it started; touchMoved adds each finger step to the
 * position; touchEnded and touchCancelled both finish through endDrag. m_dragging links these
 * calls: it is set only by a touch inside the rectangle, and without it moves and ends are
 * ignored. onEnter and onExit bracket the registration with the touch dispatcher.
 */
#include "game/toolkit/TouchableSprite.hpp"

#include "engine/core/input/Touch.hpp"
#include "engine/core/input/TouchDispatcher.hpp"
#include "engine/core/scene/Director.hpp"
#include "game/toolkit/TouchableSpriteDelegate.hpp"

TouchableSprite* TouchableSprite::spriteWithFileName(const std::string& fileName) {
    TouchableSprite* sprite = new TouchableSprite();
    if (!sprite->initWithFile(fileName)) {
        delete sprite;
        return nullptr;
    }
    sprite->initSprite();
    sprite->autorelease();
    return sprite;
}

void TouchableSprite::initSprite() {
    m_touchEnabled = true;
    m_dragging = false;
    m_lastTouchPoint = engine::Vec2();
    m_customRect = engine::Rect();
    m_customRectSet = false;
}

void TouchableSprite::setTouchEnabled(bool enabled) {
    if (enabled == m_touchEnabled)
        return;
    m_touchEnabled = enabled;
    // With the flag cleared here, the finger's later moves and lift are ignored even if touches
    // are switched on again before it lifts.
    if (!enabled)
        m_dragging = false;
}

void TouchableSprite::setRect(const engine::Rect& rect) {
    m_customRect = rect;
    m_customRectSet = true;
}

engine::Rect TouchableSprite::getRect() const {
    if (m_customRectSet)
        return m_customRect;
    const engine::Size size = getContentSize();
    const float w = size.width > kMinTouchSide ? size.width : kMinTouchSide;
    const float h = size.height > kMinTouchSide ? size.height : kMinTouchSide;
    // The extra size is split between both sides, so the picture stays centred: a 30 x 80 picture
    // gives (-10, 0, 50, 80).
    return engine::Rect(-(w - size.width) / 2, -(h - size.height) / 2, w, h);
}

engine::Vec2 TouchableSprite::getPointInParentNode(engine::Touch* touch, engine::Node* node) const {
    const engine::Vec2 glPoint = engine::Director::getInstance()->convertToGL(touch->getLocationInView());
    return node ? node->convertToNodeSpace(glPoint) : glPoint;
}

bool TouchableSprite::isShownWithAncestors() const {
    for (const engine::Node* node = this; node; node = node->getParent()) {
        if (!node->isVisible())
            return false;
    }
    return true;
}

bool TouchableSprite::touchBegan(engine::Touch* touch, engine::Event*) {
    // One finger drags a tool. Without this a second finger coming down
    // anywhere would reset the drag under way, which then never ends (a
    // lamp's beam and sound would stay on).
    if (!m_touchEnabled || m_dragging || !isShownWithAncestors())
        return false;
    const engine::Vec2 local = getPointInParentNode(touch, this);
    // The hit test needs the sprite's own coordinates, but the drag is measured in the parent's,
    // the space setPosition works in.
    const engine::Vec2 inParent = getPointInParentNode(touch, getParent());
    m_dragging = getRect().containsPoint(local);
    if (!m_dragging)
        return false;
    if (TouchableSpriteDelegate* delegate = getDelegate())
        delegate->didStartMovingSprite(this);
    m_lastTouchPoint = inParent;
    return true;
}

void TouchableSprite::touchMoved(engine::Touch* touch, engine::Event*) {
    if (!m_touchEnabled || !m_dragging)
        return;
    const engine::Vec2 point = getPointInParentNode(touch, getParent());
    // Adding the step instead of jumping to the finger keeps the grab offset: a finger going from
    // (100, 100) to (110, 95) shifts the sprite by (10, -5), wherever it was grabbed.
    setPosition(getPosition() + (point - m_lastTouchPoint));
    m_lastTouchPoint = point;
    if (TouchableSpriteDelegate* delegate = getDelegate())
        delegate->didMoveSprite(this);
}

void TouchableSprite::endDrag() {
    if (!m_touchEnabled || !m_dragging)
        return;
    // Cleared before the callback, so the delegate already sees isDragging() as false.
    m_dragging = false;
    if (TouchableSpriteDelegate* delegate = getDelegate())
        delegate->didEndMovingSprite(this);
}

void TouchableSprite::touchEnded(engine::Touch*, engine::Event*) { endDrag(); }

void TouchableSprite::touchCancelled(engine::Touch*, engine::Event*) { endDrag(); }

void TouchableSprite::onEnter() {
    engine::Sprite::onEnter();
    engine::TouchDispatcher* dispatcher = engine::Director::getInstance()->getTouchDispatcher();
    if (!dispatcher->isRegistered(this))
        dispatcher->addTargetedDelegate(this, kTouchPriority, true);
}

void TouchableSprite::onExit() {
    engine::Sprite::onExit();
    engine::Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
    // A sprite that enters a scene again needs setDelegate once more, or its drags go unreported.
    m_delegate.reset();
    // The dispatcher forgets the claimed touch, so no end can arrive any more.
    m_dragging = false;
}
