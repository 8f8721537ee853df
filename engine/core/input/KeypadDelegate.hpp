#pragma once
// KeypadDelegate: receiver of the device's back and menu keys.

namespace engine {

/// Registered with KeypadDispatcher::addDelegate; every registered delegate hears every key.
class KeypadDelegate {
public:
    virtual ~KeypadDelegate() = default;
    virtual void keyBackClicked() {}
    virtual void keyMenuClicked() {}
};

} // namespace engine
