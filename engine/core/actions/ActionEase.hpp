#pragma once
// ActionEase: base of the easings, which reshape another action's progress curve.

#include "engine/core/actions/ActionInterval.hpp"
#include "engine/base/RefPtr.hpp"

namespace engine {

/// Runs `inner` over the same duration, feeding it ease(t) instead of t.
class ActionEase : public ActionInterval {
public:
    bool initWithAction(ActionInterval* inner, float rate);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    ActionInterval* getInnerAction() const { return m_inner.get(); }
    /// Exponent of the easing curve.
    float getRate() const { return m_rate; }

protected:
    virtual float ease(float t) const { return t; }

    RefPtr<ActionInterval> m_inner;
    float m_rate = 1.0f;
};

} // namespace engine
