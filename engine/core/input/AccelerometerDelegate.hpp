#pragma once
// AccelerometerDelegate: receiver of accelerometer samples.

namespace engine {

struct Acceleration;

/// Set with Accelerometer::setDelegate; only one receives samples at a time.
class AccelerometerDelegate {
public:
    virtual ~AccelerometerDelegate() = default;
    virtual void didAccelerate(Acceleration* acceleration) = 0;
};

} // namespace engine
