#pragma once
// DelayTime: waits, doing nothing (a pause inside a sequence).

#include "engine/core/actions/ActionInterval.hpp"

namespace engine {

/// Lasts `duration` seconds and changes nothing.
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
};

} // namespace engine
