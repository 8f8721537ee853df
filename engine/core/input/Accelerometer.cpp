#include "engine/core/input/Accelerometer.hpp"

#include "engine/core/input/AccelerometerDelegate.hpp"

namespace engine {

void Accelerometer::setDelegate(AccelerometerDelegate* delegate) {
    RefPtr<Ref> old = m_owner; // dropped after the new receiver is in place
    m_delegate = delegate;
    m_owner = delegate ? dynamic_cast<Ref*>(delegate) : nullptr;
}

void Accelerometer::didAccelerate(const Acceleration& sample) {
    m_last = sample;
    if (!m_delegate) return;
    RefPtr<Ref> keep = m_owner;
    Acceleration copy = sample;
    m_delegate->didAccelerate(&copy);
}

} // namespace engine
