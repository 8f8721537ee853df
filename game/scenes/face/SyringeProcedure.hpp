#pragma once
// SyringeProcedure: the syringe settles on a pus blister, waits for a tap, drains it and flies home.

#include "engine/base/RefPtr.hpp"
#include "engine/nodes/Sprite.hpp"
#include "game/scenes/face/Workbench.hpp"

namespace engine {
class Node;
class Sprite;
class TouchSet;
} // namespace engine

class TouchableSprite;

namespace face {

/// Idle -> engaged (on the blister, arrow hint, every tool blocked) -> tapped
/// (blister shrinks, syringe flies home fading) -> complete (blister off the list).
class SyringeProcedure {
  public:
    explicit SyringeProcedure(const Workbench& bench) : m_bench(bench) {}

    /// The pulsing arrow of the desk layer that the syringe later takes over.
    void createHintArrow();
    /// Movement rule: settles on the first blister under the syringe; true when it did.
    bool engage(TouchableSprite* syringe);
    /// A touch of the scene: a tap on the settled syringe drains the blister.
    void tap(engine::TouchSet* touches);
    /// Back home after the tap: the blister leaves the list and the syringe is ready again.
    void complete();
    /// From engaging until complete() every tool waits.
    bool engaged() const { return m_engaged; }

    engine::Sprite* hintArrow() const { return m_hintArrow; }

  private:
    /// The syringe has arrived on its blister: the arrow beside it says "press".
    void settled(engine::Node* syringe);
    Workbench m_bench;
    engine::Sprite* m_hintArrow = nullptr;
    engine::RefPtr<engine::Sprite> m_targetBlister;
    bool m_engaged = false;
    bool m_settled = false; ///< on the blister and not yet tapped
};

} // namespace face
