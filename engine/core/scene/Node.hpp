#pragma once
// Node: the base of everything in a scene tree (transform, children, lifecycle, actions, timers).

#include "engine/core/actions/AnimationFrame.hpp"
#include "engine/base/AffineTransform.hpp"
#include "engine/base/Color3B.hpp"
#include "engine/base/Rect.hpp"
#include "engine/base/Ref.hpp"
#include "engine/base/RefPtr.hpp"
#include "engine/base/Size.hpp"
#include "engine/base/Vec2.hpp"
#include "engine/core/schedule/MemberCallback.hpp"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Action;
class ActionManager;
class Renderer;
class Scheduler;
class SpriteFrame;
class Touch;

/// A positioned, scaled, rotated box in its parent's space that owns its
/// children. Coordinates are points, y up; rotation is in degrees, clockwise.
/// A node maps its local point `anchorPoint × contentSize` to `position` in the
/// parent (unless it ignores the anchor for positioning, as layers and scenes
/// do: then its local origin sits at `position` and the anchor is only the pivot
/// of scale and rotation). Opacity and colour are the node's own and do not
/// cascade to its children.
class Node : public Ref {
public:
    /// Tag of a node or action that has none.
    static constexpr int kInvalidTag = -1;

    /// A plain, empty node (autoreleased), or null.
    static Node* create();
    /// Two-phase initialiser; subclasses call it first. Always true.
    virtual bool init();
    ~Node() override;
    /// Class name shown by scene dumps; every subclass returns its own.
    virtual const char* className() const { return "Node"; }

    // --- geometry ----------------------------------------------------------
    /// Position of the anchor (or, ignoring the anchor, of the origin) in the parent, points; (0, 0).
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return m_position; }
    float getPositionX() const { return m_position.x; }
    float getPositionY() const { return m_position.y; }
    void setPositionX(float x) { setPosition(Vec2(x, m_position.y)); }
    void setPositionY(float y) { setPosition(Vec2(m_position.x, y)); }
    /// Anchor as a fraction of the content size; (0, 0) for a plain node.
    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return m_anchorPoint; }
    /// Anchor in local points (anchor × content size).
    Vec2 getAnchorPointInPoints() const;
    /// Unscaled size in local points; (0, 0).
    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return m_contentSize; }
    /// When true the node's local origin, not its anchor, sits at its position; false.
    void setIgnoreAnchorPointForPosition(bool ignore) { m_ignoreAnchorPointForPosition = ignore; }
    bool isIgnoreAnchorPointForPosition() const { return m_ignoreAnchorPointForPosition; }
    /// Uniform scale (sets x and y); 1. Negative values mirror.
    void setScale(float scale) { setScaleX(scale); setScaleY(scale); }
    void setScale(float scaleX, float scaleY) { setScaleX(scaleX); setScaleY(scaleY); }
    /// The x scale (callers use it when both axes are known to agree).
    float getScale() const { return m_scaleX; }
    virtual void setScaleX(float scaleX) { m_scaleX = scaleX; }
    virtual void setScaleY(float scaleY) { m_scaleY = scaleY; }
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }
    /// Rotation in degrees, clockwise positive; 0.
    virtual void setRotation(float degrees) { m_rotation = degrees; }
    float getRotation() const { return m_rotation; }
    /// Invisible nodes and their subtrees are not drawn; true.
    virtual void setVisible(bool visible) { m_visible = visible; }
    bool isVisible() const { return m_visible; }
    /// Opacity 0..255 of this node only; 255.
    virtual void setOpacity(std::uint8_t opacity) { m_opacity = opacity; }
    std::uint8_t getOpacity() const { return m_opacity; }
    /// Tint of this node only; white.
    virtual void setColor(const Color3B& color) { m_color = color; }
    const Color3B& getColor() const { return m_color; }
    /// Integer tag used to find the node again; kInvalidTag.
    void setTag(int tag) { m_tag = tag; }
    int getTag() const { return m_tag; }
    /// Drawing order among siblings (lower first; equal values in arrival
    /// order). Setting it re-sorts the node within its parent, as the newest arrival.
    void setZOrder(int z);
    int getZOrder() const { return m_zOrder; }
    /// Arrival stamp among siblings (grows with every add or reorder).
    std::uint64_t getOrderOfArrival() const { return m_orderOfArrival; }

    // --- transforms --------------------------------------------------------
    /// Local points -> parent points.
    AffineTransform nodeToParentTransform() const;
    /// Parent points -> local points.
    AffineTransform parentToNodeTransform() const;
    /// Local points -> world (window) points.
    AffineTransform nodeToWorldTransform() const;
    /// World points -> local points.
    AffineTransform worldToNodeTransform() const;
    /// World point -> local point (relative to the local origin).
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    /// Local point -> world point.
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    /// World point -> local point relative to the anchor.
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    /// Point relative to the anchor -> world point.
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    /// A touch's location (window points) in local points.
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;
    /// A touch's location relative to the anchor.
    Vec2 convertTouchToNodeSpaceAR(const Touch* touch) const;
    /// The content rectangle mapped into the parent's space (axis-aligned bounds).
    Rect boundingBox() const;

    // --- hierarchy ---------------------------------------------------------
    /// Adds and retains `child` (which must have no parent) at z-order 0 /
    /// `z`, keeping or setting `tag`. A running parent enters the child.
    void addChild(Node* child);
    void addChild(Node* child, int z);
    virtual void addChild(Node* child, int z, int tag);
    /// Children sorted by z-order, then arrival.
    const std::vector<Node*>& getChildren() const { return m_children; }
    std::size_t getChildrenCount() const { return m_children.size(); }
    /// First child with `tag`, or null.
    Node* getChildByTag(int tag) const;
    Node* getParent() const { return m_parent; }
    /// Detaches from the parent with cleanup (stops actions and timers).
    virtual void removeFromParent() { removeFromParentAndCleanup(true); }
    /// Detaches from the parent; with `cleanup` its actions and timers (and its
    /// subtree's) are stopped, without it they pause and resume on re-entry.
    virtual void removeFromParentAndCleanup(bool cleanup);
    /// Removes one child (ignored when it is not a child of this node).
    virtual void removeChild(Node* child, bool cleanup = true);
    /// Removes the first child with `tag`.
    void removeChildByTag(int tag, bool cleanup = true);
    /// Removes every child.
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    /// Moves `child` to z-order `z`, as the newest arrival among equals.
    virtual void reorderChild(Node* child, int z);
    /// Stops this node's and its subtree's actions and timers.
    virtual void cleanup();

    // --- lifecycle ---------------------------------------------------------
    /// The node joins a running scene (self first, then children).
    virtual void onEnter();
    /// The scene transition that brought the node in has finished.
    virtual void onEnterTransitionDidFinish();
    /// A scene transition taking the node away starts.
    virtual void onExitTransitionDidStart();
    /// The node leaves the running scene (children first, then self).
    virtual void onExit();
    /// Whether the node is part of the running scene.
    bool isRunning() const { return m_running; }

    // --- drawing -----------------------------------------------------------
    /// Draws this node only; `worldTransform` maps local points to world points. Empty here.
    virtual void draw(Renderer& renderer, const AffineTransform& worldTransform);
    /// Draws the subtree unless invisible: children with z < 0, self, then the rest.
    virtual void visit(Renderer& renderer, const AffineTransform& parentWorld);
    /// visit() with the transform of the parent chain (for drawing a detached branch or a node in place).
    void visitInPlace(Renderer& renderer);

    // --- frame animation hooks ---------------------------------------------
    /// Shows `frame`; frame animations call it. Nodes without pictures ignore it.
    virtual void setDisplayFrame(SpriteFrame* frame);
    /// The frame shown now, for animations that put it back; empty here.
    virtual AnimationFrame currentAnimationFrame() const;

    // --- actions -----------------------------------------------------------
    /// Starts `action` on this node (paused until the node is running); returns it.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    unsigned numberOfRunningActions() const;

    // --- timers ------------------------------------------------------------
    /// Every frame.
    void schedule(ScheduleCallback selector) { schedule(selector, 0.0f); }
    /// Every `interval` seconds, for ever; re-scheduling replaces the interval.
    void schedule(ScheduleCallback selector, float interval);
    /// `repeat` + 1 calls, the first after `delay` seconds.
    void schedule(ScheduleCallback selector, float interval, unsigned repeat, float delay);
    /// Once, after `delay` seconds.
    void scheduleOnce(ScheduleCallback selector, float delay);
    void unschedule(ScheduleCallback selector);
    /// Keyed timers: `call` runs every `interval` seconds (0 = every frame)
    /// under `key` until unscheduled. Scheduling a running key keeps its
    /// elapsed time and takes the new interval and call. Like every timer of
    /// the node it waits while the node is off the stage, stops when the node
    /// is cleaned up (removed with cleanup, its scene replaced) and never runs
    /// after the node is destroyed. Capture `this`, not a RefPtr to the node.
    void scheduleEvery(const std::string& key, float interval, std::function<void()> call);
    /// `call` once after `delay` seconds under `key`; scheduling the key again restarts the wait.
    void scheduleAfter(const std::string& key, float delay, std::function<void()> call);
    /// Stops the keyed timer `key`; unknown keys are ignored.
    void unschedule(const std::string& key);
    /// Whether the keyed timer `key` is scheduled (a once timer stops being so when it has run).
    bool isScheduled(const std::string& key) const;
    /// Removes every timer and the per-frame update.
    void unscheduleAllSelectors();
    /// Calls update(dt) every frame (priority 0 / `priority`, lower first).
    void scheduleUpdate() { scheduleUpdateWithPriority(0); }
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    /// Per-frame hook; empty here.
    virtual void update(float dt) {}
    /// Pauses / resumes this node's timers and actions (not its children's).
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();

    static Scheduler* getScheduler();
    static ActionManager* getActionManager();

    Node() = default;

private:
    void insertChild(Node* child, int z);
    void detachChild(Node* child, bool cleanup);
    std::vector<RefPtr<Node>> childSnapshot() const;

    Vec2 m_position;
    Vec2 m_anchorPoint;
    Size m_contentSize;
    float m_scaleX = 1.0f;
    float m_scaleY = 1.0f;
    float m_rotation = 0.0f;
    bool m_visible = true;
    bool m_ignoreAnchorPointForPosition = false;
    bool m_running = false;
    std::uint8_t m_opacity = 255;
    Color3B m_color;
    int m_tag = kInvalidTag;
    int m_zOrder = 0;
    std::uint64_t m_orderOfArrival = 0;
    Node* m_parent = nullptr;
    std::vector<Node*> m_children; ///< each retained once
};

} // namespace engine
