#include "game/toolkit/PendingLayers.hpp"

#include "engine/core/scene/Node.hpp"

void PendingLayers::hold(engine::Node* layer, int z) {
    if (layer)
        m_layers.emplace_back(layer, z);
}

void PendingLayers::addTo(engine::Node* scene) {
    for (const auto& [layer, z] : m_layers)
        scene->addChild(layer.get(), z);
    // The engine scene owns them from now on.
    m_layers.clear();
}
