#pragma once
// DoodleSceneDelegate: what the doodle scene asks of the scene that pushed it, and how it hands the drawing back.

#include "engine/core/scene/Node.hpp"

namespace doodle {

class DoodleScene;

/// Implemented by the scene that pushes the doodle scene (the result scene).
class DoodleSceneDelegate {
  public:
    virtual ~DoodleSceneDelegate() = default;
    /// Once, from init: the picture to draw on, or null. The doodle layer
    /// detaches it (with cleanup) and becomes its only owner.
    virtual engine::Node* backgroundNode(DoodleScene* layer) = 0;
    /// Once, from init: the drawing of an earlier visit, or null. It is
    /// detached (with cleanup) and painted once into the new canvas, centred.
    virtual engine::Node* coverDoodleNode(DoodleScene* layer) = 0;
    /// Once, when the child leaves, just before the pop: the background node
    /// (still a child of the doodle layer: re-parent it, as the layer goes
    /// away with the pop) and the new drawing, a screen-sized render texture
    /// with no parent, to be centred on the background's centre.
    virtual void didDoodleFinish(engine::Node* backgroundNode, engine::Node* coverNode) = 0;
};

} // namespace doodle
