#pragma once
// TargetedTouchDelegate: a single-touch handler that claims touches one by one.

namespace engine {

class Event;
class Touch;

/// Registered with TouchDispatcher::addTargetedDelegate. Only touches whose
/// began callback returned true reach moved/ended/cancelled. Implementers
/// that are Ref objects (every node) are retained while registered.
class TargetedTouchDelegate {
public:
    virtual ~TargetedTouchDelegate() = default;
    /// Return true to claim the touch.
    virtual bool touchBegan(Touch* touch, Event* event) { return false; }
    virtual void touchMoved(Touch* touch, Event* event) {}
    virtual void touchEnded(Touch* touch, Event* event) {}
    virtual void touchCancelled(Touch* touch, Event* event) {}
};

} // namespace engine
