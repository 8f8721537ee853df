#pragma once
// Workbench: what every tool part of the face scene works with (the scene node, its layers, the tray, the blemishes).

namespace engine {
class Node;
}

namespace face {

class Blemishes;
class ToolTray;
struct FaceStage;

/// Plain references, all owned by the scene, which outlives its parts.
struct Workbench {
    engine::Node& scene;    ///< keeps the parts' closing actions alive and runs their timers
    const FaceStage& stage; ///< the layers and the head
    ToolTray& tray;         ///< tools, rest places, arrows, help bubble
    Blemishes& blemishes;   ///< what the tools treat
};

} // namespace face
