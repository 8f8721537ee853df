#pragma once
// Animate: plays a frame Animation on a node through Node::setDisplayFrame.

#include "engine/core/actions/ActionInterval.hpp"
#include "engine/core/actions/Animation.hpp"
#include "engine/base/RefPtr.hpp"

namespace engine {

/// Frame k of n is shown from t = k / n; the last frame stays at the end
/// unless the animation restores the original frame (taken from
/// Node::currentAnimationFrame at start), which happens when the action
/// finishes or is stopped.
class Animate : public ActionInterval {
public:
    /// Null (logged) without an animation.
    static Animate* create(Animation* animation);
    bool initWithAnimation(Animation* animation);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Animation* getAnimation() const { return m_animation.get(); }

private:
    RefPtr<Animation> m_animation;
    AnimationFrame m_original;
    long m_lastIndex = -1;
};

} // namespace engine
