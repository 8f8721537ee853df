#pragma once
// TransitionCrossFade: the incoming scene fades in over the outgoing one.

#include "engine/base/RefPtr.hpp"
#include "engine/core/scene/TransitionScene.hpp"

namespace engine {

class RenderTexture;

/// Draws the outgoing scene, then the incoming scene (rendered off screen so
/// it fades as one picture) at an opacity that grows linearly from 0 to 1
/// over the duration; then the Director swaps them for good.
class TransitionCrossFade : public TransitionScene {
public:
    /// `duration` seconds (>= 0) towards `scene`; null without a scene.
    static TransitionCrossFade* create(float duration, Scene* scene);
    const char* className() const override { return "TransitionCrossFade"; }

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void visit(Renderer& renderer, const AffineTransform& parentWorld) override;
    /// Share of the way done, 0..1.
    float progress() const;

public:
    TransitionCrossFade() = default; ///< use create()

private:
    float m_elapsed = 0.0f;
    bool m_finished = false;
    RefPtr<RenderTexture> m_inPicture;
};

} // namespace engine
