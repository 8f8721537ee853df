#pragma once
// ScaleBy: multiplies a node's scales.

#include "engine/core/actions/ScaleTo.hpp"

namespace engine {

/// End scales = start scales × the factors.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float factor);
    static ScaleBy* create(float duration, float factorX, float factorY);
    void startWithTarget(Node* target) override;
};

} // namespace engine
