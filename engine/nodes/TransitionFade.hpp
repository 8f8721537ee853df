#pragma once
// TransitionFade: the screen fades to a colour, then the incoming scene fades in from it.

#include "engine/base/Color3B.hpp"
#include "engine/core/scene/TransitionScene.hpp"

namespace engine {

/// First half: the outgoing scene under a colour whose opacity grows from 0
/// to 1; second half: the incoming scene under the colour fading back to 0.
class TransitionFade : public TransitionScene {
public:
    /// Through black.
    static TransitionFade* create(float duration, Scene* scene);
    /// Through `color`.
    static TransitionFade* create(float duration, Scene* scene, const Color3B& color);
    virtual bool initWithDuration(float duration, Scene* scene, const Color3B& color);
    const char* className() const override { return "TransitionFade"; }

    void onEnter() override;
    void update(float dt) override;
    void visit(Renderer& renderer, const AffineTransform& parentWorld) override;
    /// Share of the way done, 0..1.
    float progress() const;
    const Color3B& getFadeColor() const { return m_fadeColor; }

public:
    TransitionFade() = default; ///< use create()

private:
    Color3B m_fadeColor = Color3B::black();
    float m_elapsed = 0.0f;
    bool m_finished = false;
};

} // namespace engine
