#pragma once
// Scene: the root of a tree the Director runs; one screenful.

#include "engine/core/scene/Node.hpp"

namespace engine {

/// Window-sized root node; ignores its anchor (0.5, 0.5) for positioning, so
/// its origin is the window's bottom-left corner.
class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
    const char* className() const override { return "Scene"; }
    /// True for scene transitions; the Director ignores touches while one runs.
    virtual bool isTransition() const { return false; }
};

} // namespace engine
