#pragma once
// PendingLayers: the layers a scene layer makes in init() and holds until its scene() has added them.

#include "engine/base/RefPtr.hpp"

#include <utility>
#include <vector>

namespace engine {
class Node;
}

/// A game scene layer builds its extra positioning layers in init(), before
/// any engine scene exists; this holds a reference to each until scene() adds
/// them, after which the engine scene owns them.
class PendingLayers {
  public:
    /// Holds `layer` to be added at `z`; layers are added in the order held. Null is ignored.
    void hold(engine::Node* layer, int z);
    /// Adds every held layer to `scene` in order, then lets go of them.
    void addTo(engine::Node* scene);
    /// Whether nothing is held (before init or after addTo).
    bool empty() const { return m_layers.empty(); }

  private:
    std::vector<std::pair<engine::RefPtr<engine::Node>, int>> m_layers;
};
