#include "engine/core/scene/Node.hpp"

#include "engine/core/actions/Action.hpp"
#include "engine/core/actions/ActionManager.hpp"
#include "engine/base/Log.hpp"
#include "engine/core/input/Touch.hpp"
#include "engine/core/scene/Director.hpp"
#include "engine/core/schedule/Scheduler.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
std::uint64_t s_nextArrival = 1;
constexpr float kPi = 3.14159265358979323846f;
} // namespace

Node* Node::create() { return createAndInit<Node>(); }

bool Node::init() { return true; }

Node::~Node() {
    // Normally cleanup() ran when the node left its parent; a node dropped
    // without cleanup must not leave timers or actions pointing at freed memory.
    getScheduler()->unscheduleAllForTarget(this);
    getActionManager()->forgetTarget(this);
    for (Node* child : m_children) {
        child->m_parent = nullptr;
        child->release();
    }
}

void Node::setPosition(const Vec2& position) { m_position = position; }

void Node::setAnchorPoint(const Vec2& anchor) { m_anchorPoint = anchor; }

Vec2 Node::getAnchorPointInPoints() const {
    return {m_anchorPoint.x * m_contentSize.width, m_anchorPoint.y * m_contentSize.height};
}

void Node::setContentSize(const Size& size) { m_contentSize = size; }

void Node::setZOrder(int z) {
    if (m_parent) {
        m_parent->reorderChild(this, z);
    } else {
        m_zOrder = z;
    }
}

// --- transforms ------------------------------------------------------------

AffineTransform Node::nodeToParentTransform() const {
    const float radians = m_rotation * kPi / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    AffineTransform t;
    // Clockwise rotation in a y-up space, after the per-axis scale.
    t.a = c * m_scaleX;
    t.b = -s * m_scaleX;
    t.c = s * m_scaleY;
    t.d = c * m_scaleY;
    const Vec2 anchor = getAnchorPointInPoints();
    // The pivot is the anchor; it lands on the position, or on position +
    // anchor when the anchor does not take part in positioning.
    Vec2 pivot = m_position;
    if (m_ignoreAnchorPointForPosition) pivot += anchor;
    t.tx = pivot.x - (t.a * anchor.x + t.c * anchor.y);
    t.ty = pivot.y - (t.b * anchor.x + t.d * anchor.y);
    return t;
}

AffineTransform Node::parentToNodeTransform() const { return nodeToParentTransform().inverted(); }

AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    for (const Node* p = m_parent; p; p = p->m_parent) {
        t = p->nodeToParentTransform().concat(t);
    }
    return t;
}

AffineTransform Node::worldToNodeTransform() const { return nodeToWorldTransform().inverted(); }

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return worldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return nodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
    return touch ? convertToNodeSpace(touch->getLocation()) : Vec2();
}

Vec2 Node::convertTouchToNodeSpaceAR(const Touch* touch) const {
    return touch ? convertToNodeSpaceAR(touch->getLocation()) : Vec2();
}

Rect Node::boundingBox() const {
    return nodeToParentTransform().apply(Rect(0.0f, 0.0f, m_contentSize.width, m_contentSize.height));
}

// --- hierarchy -------------------------------------------------------------

void Node::addChild(Node* child) { addChild(child, child ? child->m_zOrder : 0); }

void Node::addChild(Node* child, int z) { addChild(child, z, child ? child->m_tag : kInvalidTag); }

void Node::addChild(Node* child, int z, int tag) {
    if (!child || child == this) {
        log("NODE", "addChild: null child or the node itself ignored");
        return;
    }
    if (child->m_parent) {
        programmerError("NODE", "addChild: the child already has a parent; call removeFromParent() on it first");
        return;
    }
    child->retain();
    child->m_tag = tag;
    child->m_parent = this;
    insertChild(child, z);
    if (m_running) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::insertChild(Node* child, int z) {
    child->m_zOrder = z;
    child->m_orderOfArrival = s_nextArrival++;
    // Children stay sorted by (z, arrival); the newest goes after its equals.
    auto pos = std::upper_bound(m_children.begin(), m_children.end(), z,
                                [](int value, const Node* n) { return value < n->m_zOrder; });
    m_children.insert(pos, child);
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : m_children) {
        if (child->m_tag == tag) return child;
    }
    return nullptr;
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (m_parent) m_parent->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->m_parent != this) return;
    detachChild(child, cleanup);
}

void Node::detachChild(Node* child, bool cleanup) {
    // Keep the child alive through its exit notifications, which may run game code.
    RefPtr<Node> keep(child);
    if (m_running) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) child->cleanup();
    // An exit handler may already have moved the child elsewhere.
    auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it == m_children.end()) return;
    m_children.erase(it);
    child->m_parent = nullptr;
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) {
        removeChild(child, cleanup);
    } else {
        log("NODE", "removeChildByTag: no child with tag %d", tag);
    }
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    for (const RefPtr<Node>& child : childSnapshot()) {
        if (child->m_parent == this) detachChild(child, cleanup);
    }
}

void Node::reorderChild(Node* child, int z) {
    if (!child || child->m_parent != this) return;
    auto it = std::find(m_children.begin(), m_children.end(), child);
    m_children.erase(it);
    insertChild(child, z);
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllSelectors();
    for (const RefPtr<Node>& child : childSnapshot()) child->cleanup();
}

std::vector<RefPtr<Node>> Node::childSnapshot() const {
    return std::vector<RefPtr<Node>>(m_children.begin(), m_children.end());
}

// --- lifecycle -------------------------------------------------------------

void Node::onEnter() {
    m_running = true;
    resumeSchedulerAndActions();
    for (const RefPtr<Node>& child : childSnapshot()) {
        if (child->m_parent == this) child->onEnter();
    }
}

void Node::onEnterTransitionDidFinish() {
    for (const RefPtr<Node>& child : childSnapshot()) {
        if (child->m_parent == this) child->onEnterTransitionDidFinish();
    }
}

void Node::onExitTransitionDidStart() {
    for (const RefPtr<Node>& child : childSnapshot()) {
        if (child->m_parent == this) child->onExitTransitionDidStart();
    }
}

void Node::onExit() {
    for (const RefPtr<Node>& child : childSnapshot()) {
        if (child->m_parent == this) child->onExit();
    }
    pauseSchedulerAndActions();
    m_running = false;
}

// --- drawing ---------------------------------------------------------------

void Node::draw(Renderer& renderer, const AffineTransform& worldTransform) {}

void Node::visit(Renderer& renderer, const AffineTransform& parentWorld) {
    if (!m_visible) return;
    const AffineTransform world = parentWorld.concat(nodeToParentTransform());
    // Index loop over a sorted list: drawing never changes the tree, but a
    // bounds check costs nothing if a draw hook misbehaves.
    std::size_t i = 0;
    for (; i < m_children.size() && m_children[i]->m_zOrder < 0; ++i) {
        m_children[i]->visit(renderer, world);
    }
    draw(renderer, world);
    for (; i < m_children.size(); ++i) m_children[i]->visit(renderer, world);
}

void Node::visitInPlace(Renderer& renderer) {
    const AffineTransform parentWorld =
        m_parent ? m_parent->nodeToWorldTransform() : AffineTransform::identity();
    visit(renderer, parentWorld);
}

void Node::setDisplayFrame(SpriteFrame* frame) {}

AnimationFrame Node::currentAnimationFrame() const { return {}; }

// --- actions ---------------------------------------------------------------

Action* Node::runAction(Action* action) {
    if (!action) {
        log("NODE", "runAction: null action ignored");
        return nullptr;
    }
    getActionManager()->addAction(action, this, !m_running);
    return action;
}

void Node::stopAllActions() { getActionManager()->removeAllActionsFromTarget(this); }

void Node::stopAction(Action* action) { getActionManager()->removeAction(action); }

void Node::stopActionByTag(int tag) { getActionManager()->removeActionByTag(tag, this); }

Action* Node::getActionByTag(int tag) const { return getActionManager()->getActionByTag(tag, this); }

unsigned Node::numberOfRunningActions() const {
    return getActionManager()->numberOfRunningActionsInTarget(this);
}

// --- timers ----------------------------------------------------------------

void Node::schedule(ScheduleCallback selector, float interval) {
    getScheduler()->scheduleSelector(selector, this, interval, !m_running);
}

void Node::schedule(ScheduleCallback selector, float interval, unsigned repeat, float delay) {
    getScheduler()->scheduleSelector(selector, this, interval, repeat, delay, !m_running);
}

void Node::scheduleOnce(ScheduleCallback selector, float delay) {
    getScheduler()->scheduleSelector(selector, this, 0.0f, 0, delay, !m_running);
}

void Node::unschedule(ScheduleCallback selector) { getScheduler()->unscheduleSelector(selector, this); }

void Node::scheduleEvery(const std::string& key, float interval, std::function<void()> call) {
    getScheduler()->scheduleKeyed(std::move(call), this, key, interval, Scheduler::kRepeatForever, 0.0f, !m_running);
}

void Node::scheduleAfter(const std::string& key, float delay, std::function<void()> call) {
    // A zero delay still waits for the next tick, as a once timer of a member does.
    getScheduler()->scheduleKeyed(std::move(call), this, key, 0.0f, 0, delay, !m_running);
}

void Node::unschedule(const std::string& key) { getScheduler()->unscheduleKeyed(key, this); }

bool Node::isScheduled(const std::string& key) const { return getScheduler()->isScheduledKeyed(key, this); }

void Node::unscheduleAllSelectors() { getScheduler()->unscheduleAllForTarget(this); }

void Node::scheduleUpdateWithPriority(int priority) {
    getScheduler()->scheduleUpdateForTarget(this, priority, !m_running);
}

void Node::unscheduleUpdate() { getScheduler()->unscheduleUpdateForTarget(this); }

void Node::pauseSchedulerAndActions() {
    getScheduler()->pauseTarget(this);
    getActionManager()->pauseTarget(this);
}

void Node::resumeSchedulerAndActions() {
    getScheduler()->resumeTarget(this);
    getActionManager()->resumeTarget(this);
}

Scheduler* Node::getScheduler() { return Director::getInstance()->getScheduler(); }

ActionManager* Node::getActionManager() { return Director::getInstance()->getActionManager(); }

} // namespace engine
