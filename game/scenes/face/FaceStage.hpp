#pragma once
// FaceStage: the layers and nodes of the face scene that its parts place their sprites in.

namespace engine {
class Layer;
class Sprite;
} // namespace engine

namespace face {

/// Filled in by the scene while it sets up; the parts only read it. Every
/// pointer is owned by the node tree.
struct FaceStage {
    engine::Layer* deskLayer = nullptr;  ///< table, lamp, tray, hint arrow, close-up, stand-in tweezers
    engine::Layer* topLayer = nullptr;   ///< top strip, paging arrows, help bubble
    engine::Layer* popupLayer = nullptr; ///< the tweezers' shake hint
    engine::Layer* toolTray = nullptr;   ///< the three tray pages, inside the desk layer
    engine::Sprite* head = nullptr;      ///< the patient's head; every blemish is its child
};

} // namespace face
