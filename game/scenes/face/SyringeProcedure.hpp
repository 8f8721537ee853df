#pragma once
// SyringeProcedure: the syringe settles on a pus blister, waits for a tap, drains it and flies home.

#include "engine/base/RefPtr.hpp"
#include "engine/nodes/Sprite.hpp"

namespace engine {
class Node;
class Sprite;
class TouchSet;
} // namespace engine

class TQTouchableSprite;

namespace face {

class Blemishes;
class FaceCues;
class ToolTray;
struct FaceStage;

/// Idle -> engaged (on the blister, arrow hint, every tool blocked) -> tapped
/// (blister shrinks, syringe flies home fading) -> complete (blister off the list).
class SyringeProcedure {
  public:
    SyringeProcedure(FaceCues& cues, const FaceStage& stage, ToolTray& tray, Blemishes& blemishes)
        : m_cues(cues), m_stage(stage), m_tray(tray), m_blemishes(blemishes) {}

    /// The pulsing arrow of the desk layer that the syringe later takes over.
    void createHintArrow();
    /// Movement rule: settles on the first blister under the syringe; true when it did.
    bool engage(TQTouchableSprite* syringe);
    /// The syringe has arrived on its blister: the arrow beside it says "press".
    void settled(engine::Node* syringe);
    /// A touch of the scene: a tap on the settled syringe drains the blister.
    void tap(engine::TouchSet* touches);
    /// Back home after the tap: the blister leaves the list and the syringe is ready again.
    void complete();
    /// From engaging until complete() every tool waits.
    bool engaged() const { return m_engaged; }

    engine::Sprite* hintArrow() const { return m_hintArrow; }

  private:
    FaceCues& m_cues;
    const FaceStage& m_stage;
    ToolTray& m_tray;
    Blemishes& m_blemishes;
    engine::Sprite* m_hintArrow = nullptr;
    engine::RefPtr<engine::Sprite> m_targetBlister;
    bool m_engaged = false;
    bool m_settled = false; ///< on the blister and not yet tapped
};

} // namespace face
