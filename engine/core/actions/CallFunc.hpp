#pragma once
// CallFunc: calls a function when reached (the end of a sequence, usually).

#include "engine/core/actions/ActionInstant.hpp"
#include "engine/base/RefPtr.hpp"
#include "engine/core/schedule/MemberCallback.hpp"

#include <functional>

namespace engine {

/// Calls `selector(target)` (the target is retained by the action) or a
/// std::function. The callback may stop actions, remove nodes or change the
/// scene, its own node included.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(Ref* target, CallFuncCallback selector);
    static CallFunc* create(std::function<void()> function);
    /// A closure that may use `keeper` (typically `[this]` of the part that
    /// builds the action): the action retains `keeper` until it is destroyed,
    /// so the closure never runs on a freed object, whichever node runs the
    /// action. A null keeper makes this the plain closure form.
    static CallFunc* create(Ref* keeper, std::function<void()> function);
    void update(float t) override;

private:
    RefPtr<Ref> m_selectorTarget; ///< the selector's target or the closure's keeper
    CallFuncCallback m_selector = nullptr;
    std::function<void()> m_function;
};

} // namespace engine
