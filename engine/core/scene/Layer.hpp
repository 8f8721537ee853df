#pragma once
// Layer: a window-sized node that can take touches, keys and accelerometer samples.

#include "engine/core/input/AccelerometerDelegate.hpp"
#include "engine/core/input/KeypadDelegate.hpp"
#include "engine/core/input/StandardTouchDelegate.hpp"
#include "engine/core/input/TargetedTouchDelegate.hpp"
#include "engine/core/scene/Node.hpp"

namespace engine {

/// Ignores its anchor (0.5, 0.5) for positioning: its position is its
/// lower-left corner and the anchor is the pivot of scale and rotation.
/// Input switches (all off by default) register the layer with the
/// dispatchers while it is running: on enter (before its children enter, so
/// children registered at the same priority are asked first) and off on exit.
class Layer : public Node,
              public TargetedTouchDelegate,
              public StandardTouchDelegate,
              public KeypadDelegate,
              public AccelerometerDelegate {
public:
    /// How the layer takes touches when touch is enabled.
    enum class TouchMode {
        AllAtOnce, ///< standard (set-based) handler: touches*; the default
        OneByOne,  ///< targeted handler: touch*, claiming in touchBegan
    };

    static Layer* create();
    bool init() override;
    const char* className() const override { return "Layer"; }

    /// Touch input on/off; false. Takes effect at once when running.
    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return m_touchEnabled; }
    /// Handler kind; AllAtOnce. Re-registers when running and touch-enabled.
    void setTouchMode(TouchMode mode);
    TouchMode getTouchMode() const { return m_touchMode; }
    /// Dispatcher priority (lower is asked first); 0.
    void setTouchPriority(int priority);
    int getTouchPriority() const { return m_touchPriority; }
    /// Whether a claimed targeted touch is swallowed; true.
    void setSwallowsTouches(bool swallows);
    bool isSwallowsTouches() const { return m_swallowsTouches; }
    /// Registers with the touch dispatcher per mode, priority and swallowing.
    /// Subclasses override it to register differently (or to register others).
    virtual void registerWithTouchDispatcher();
    /// Removes this layer (both handler kinds) from the touch dispatcher.
    virtual void unregisterWithTouchDispatcher();

    /// Back / menu keys on/off; false.
    virtual void setKeypadEnabled(bool enabled);
    bool isKeypadEnabled() const { return m_keypadEnabled; }
    /// Accelerometer on/off; false. Enabling while running makes this layer the receiver.
    virtual void setAccelerometerEnabled(bool enabled);
    bool isAccelerometerEnabled() const { return m_accelerometerEnabled; }

    void onEnter() override;
    void onExit() override;

    void didAccelerate(Acceleration* acceleration) override {}

private:
    void reRegisterTouch();

    bool m_touchEnabled = false;
    bool m_keypadEnabled = false;
    bool m_accelerometerEnabled = false;
    bool m_swallowsTouches = true;
    TouchMode m_touchMode = TouchMode::AllAtOnce;
    int m_touchPriority = 0;
};

} // namespace engine
