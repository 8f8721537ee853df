#pragma once
// StandardTouchDelegate: a multi-touch handler that receives sets of touches.

namespace engine {

class Event;
class TouchSet;

/// Registered with TouchDispatcher::addStandardDelegate. Receives, per phase,
/// every touch that no swallowing targeted handler took. Implementers that are
/// Ref objects are retained while registered.
class StandardTouchDelegate {
public:
    virtual ~StandardTouchDelegate() = default;
    virtual void touchesBegan(TouchSet* touches, Event* event) {}
    virtual void touchesMoved(TouchSet* touches, Event* event) {}
    virtual void touchesEnded(TouchSet* touches, Event* event) {}
    virtual void touchesCancelled(TouchSet* touches, Event* event) {}
};

} // namespace engine
