#pragma once
// RepeatForever: runs an action again and again until stopped.

#include "engine/core/actions/Action.hpp"
#include "engine/core/actions/ActionInterval.hpp"
#include "engine/base/RefPtr.hpp"

namespace engine {

/// Restarts `action` whenever it ends, carrying the overshoot into the next
/// run; never done. The inner action is not stopped between runs (a frame
/// animation does not flash its original frame).
class RepeatForever : public Action {
public:
    static RepeatForever* create(ActionInterval* action);
    bool initWithAction(ActionInterval* action);
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    ActionInterval* getInnerAction() const { return m_inner.get(); }

private:
    RefPtr<ActionInterval> m_inner;
};

} // namespace engine
