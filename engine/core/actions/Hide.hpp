#pragma once
// Hide: makes the node invisible.

#include "engine/core/actions/ActionInstant.hpp"

namespace engine {

class Hide : public ActionInstant {
public:
    static Hide* create();
    void update(float t) override;
};

} // namespace engine
