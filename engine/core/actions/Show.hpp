#pragma once
// Show: makes the node visible.

#include "engine/core/actions/ActionInstant.hpp"

namespace engine {

class Show : public ActionInstant {
public:
    static Show* create();
    void update(float t) override;
};

} // namespace engine
