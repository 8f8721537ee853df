#pragma once
// Repeat: runs an action a number of times.

#include "engine/core/actions/ActionInterval.hpp"
#include "engine/base/RefPtr.hpp"

namespace engine {

/// Runs `action` `times` times back to back (restarting it each time).
class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    bool initWithAction(FiniteTimeAction* action, unsigned times);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    FiniteTimeAction* getInnerAction() const { return m_inner.get(); }

private:
    RefPtr<FiniteTimeAction> m_inner;
    unsigned m_times = 1;
    unsigned m_completed = 0;
};

} // namespace engine
