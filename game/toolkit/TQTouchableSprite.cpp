#include "game/toolkit/TQTouchableSprite.hpp"

#include "engine/core/input/Touch.hpp"
#include "engine/core/input/TouchDispatcher.hpp"
#include "engine/core/scene/Director.hpp"
#include "game/toolkit/TQTouchableSpriteDelegate.hpp"

TQTouchableSprite* TQTouchableSprite::spriteWithFileName(const std::string& fileName) {
    TQTouchableSprite* sprite = new TQTouchableSprite();
    if (!sprite->initWithFile(fileName)) {
        delete sprite;
        return nullptr;
    }
    sprite->initSprite();
    sprite->autorelease();
    return sprite;
}

void TQTouchableSprite::initSprite() {
    m_bTouchEnabled = true;
    m_bDragging = false;
    m_lastTouchPoint = engine::Vec2();
    m_customRect = engine::Rect();
    m_bCustomRectSet = false;
}

void TQTouchableSprite::setTouchEnabled(bool enabled) {
    if (enabled == m_bTouchEnabled)
        return;
    m_bTouchEnabled = enabled;
    if (!enabled)
        m_bDragging = false;
}

void TQTouchableSprite::setRect(const engine::Rect& rect) {
    m_customRect = rect;
    m_bCustomRectSet = true;
}

engine::Rect TQTouchableSprite::getRect() const {
    if (m_bCustomRectSet)
        return m_customRect;
    const engine::Size size = getContentSize();
    const float w = size.width > kMinTouchSide ? size.width : kMinTouchSide;
    const float h = size.height > kMinTouchSide ? size.height : kMinTouchSide;
    return engine::Rect(-(w - size.width) / 2, -(h - size.height) / 2, w, h);
}

engine::Vec2 TQTouchableSprite::getPointInParentNode(engine::Touch* touch, engine::Node* node) const {
    const engine::Vec2 glPoint = engine::Director::getInstance()->convertToGL(touch->getLocationInView());
    return node ? node->convertToNodeSpace(glPoint) : glPoint;
}

bool TQTouchableSprite::isShownWithAncestors() const {
    for (const engine::Node* node = this; node; node = node->getParent()) {
        if (!node->isVisible())
            return false;
    }
    return true;
}

bool TQTouchableSprite::touchBegan(engine::Touch* touch, engine::Event*) {
    // One finger drags a tool. Without this a second finger coming down
    // anywhere would reset the drag under way, which then never ends (a
    // lamp's beam and sound would stay on).
    if (!m_bTouchEnabled || m_bDragging || !isShownWithAncestors())
        return false;
    const engine::Vec2 local = getPointInParentNode(touch, this);
    const engine::Vec2 inParent = getPointInParentNode(touch, getParent());
    m_bDragging = getRect().containsPoint(local);
    if (!m_bDragging)
        return false;
    if (TQTouchableSpriteDelegate* delegate = getDelegate())
        delegate->didStartMovingSprite(this);
    m_lastTouchPoint = inParent;
    return true;
}

void TQTouchableSprite::touchMoved(engine::Touch* touch, engine::Event*) {
    if (!m_bTouchEnabled || !m_bDragging)
        return;
    const engine::Vec2 point = getPointInParentNode(touch, getParent());
    setPosition(getPosition() + (point - m_lastTouchPoint));
    m_lastTouchPoint = point;
    if (TQTouchableSpriteDelegate* delegate = getDelegate())
        delegate->didMoveSprite(this);
}

void TQTouchableSprite::endDrag() {
    if (!m_bTouchEnabled || !m_bDragging)
        return;
    m_bDragging = false;
    if (TQTouchableSpriteDelegate* delegate = getDelegate())
        delegate->didEndMovingSprite(this);
}

void TQTouchableSprite::touchEnded(engine::Touch*, engine::Event*) { endDrag(); }

void TQTouchableSprite::touchCancelled(engine::Touch*, engine::Event*) { endDrag(); }

void TQTouchableSprite::onEnter() {
    engine::Sprite::onEnter();
    engine::TouchDispatcher* dispatcher = engine::Director::getInstance()->getTouchDispatcher();
    if (!dispatcher->isRegistered(this))
        dispatcher->addTargetedDelegate(this, kTouchPriority, true);
}

void TQTouchableSprite::onExit() {
    engine::Sprite::onExit();
    engine::Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
    m_pDelegate.reset();
    // The dispatcher forgets the claimed touch, so no end can arrive any more.
    m_bDragging = false;
}
