#pragma once
// Accelerometer: hands accelerometer samples to the one current receiver.

#include "engine/base/Ref.hpp"
#include "engine/base/RefPtr.hpp"
#include "engine/core/input/Acceleration.hpp"

namespace engine {

class AccelerometerDelegate;

/// One receiver at a time: the latest setDelegate wins; null clears it. A
/// receiver that is a Ref is retained while it is the receiver.
class Accelerometer {
public:
    Accelerometer() = default;
    Accelerometer(const Accelerometer&) = delete;
    Accelerometer& operator=(const Accelerometer&) = delete;

    void setDelegate(AccelerometerDelegate* delegate);
    AccelerometerDelegate* getDelegate() const { return m_delegate; }
    /// Host entry point: a sample in g; passed to the receiver, if any.
    void didAccelerate(const Acceleration& sample);
    /// The latest sample received (whether or not anyone listened).
    const Acceleration& lastSample() const { return m_last; }

private:
    AccelerometerDelegate* m_delegate = nullptr;
    RefPtr<Ref> m_owner;
    Acceleration m_last;
};

} // namespace engine
