#pragma once
// BusyOverlay: the busy indicator, a dimmed screen with a turning ring of dots.

#include "engine/core/scene/Node.hpp"

namespace desktop {

/// Drawn by the host after the running scene while the game says it is busy.
/// Its content size is the window in points; it never takes input.
class BusyOverlay : public engine::Node {
public:
    static constexpr int kDots = 8;
    /// Seconds per turn of the ring.
    static constexpr float kTurnSeconds = 1.0f;

    static BusyOverlay* create() { return engine::createAndInit<BusyOverlay>(); }
    const char* className() const override { return "BusyOverlay"; }

    /// Moves the ring on by `seconds`.
    void advance(float seconds);
    void draw(engine::Renderer& renderer, const engine::AffineTransform& world) override;

private:
    float m_phase = 0.0f; ///< 0..1 of a turn

    template <typename T, typename... Args>
    friend T* engine::createAndInit(Args&&... args);
};

} // namespace desktop
