#pragma once
// Workbench: what every tool part of the face scene works with (the scene's cues, its layers, the tray, the blemishes).

namespace face {

class Blemishes;
class FaceCues;
class ToolTray;
struct FaceStage;

/// Plain references, all owned by the scene, which outlives its parts.
struct Workbench {
    FaceCues& cues;         ///< the scene's callbacks and timers
    const FaceStage& stage; ///< the layers and the head
    ToolTray& tray;         ///< tools, rest places, arrows, help bubble
    Blemishes& blemishes;   ///< what the tools treat
};

} // namespace face
