#pragma once
// CallFuncN: calls a function with the node running the action.

#include "engine/core/actions/ActionInstant.hpp"
#include "engine/base/RefPtr.hpp"
#include "engine/core/schedule/MemberCallback.hpp"

#include <functional>

namespace engine {

/// Calls `selector(target, node)` (target retained) or a std::function with the node.
class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(Ref* target, CallFuncNCallback selector);
    static CallFuncN* create(std::function<void(Node*)> function);
    /// A closure given the node running the action that may use `keeper`,
    /// retained by the action until it is destroyed (see CallFunc).
    static CallFuncN* create(Ref* keeper, std::function<void(Node*)> function);
    void update(float t) override;

private:
    RefPtr<Ref> m_selectorTarget; ///< the selector's target or the closure's keeper
    CallFuncNCallback m_selector = nullptr;
    std::function<void(Node*)> m_function;
};

} // namespace engine
