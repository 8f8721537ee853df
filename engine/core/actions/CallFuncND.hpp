#pragma once
// CallFuncND: calls a function with the node running the action and a data pointer.

#include "engine/core/actions/ActionInstant.hpp"
#include "engine/base/RefPtr.hpp"
#include "engine/core/schedule/MemberCallback.hpp"

#include <functional>

namespace engine {

/// Calls `selector(target, node, data)` (target retained; `data` is not
/// owned: keep what it points to alive) or a std::function with both.
class CallFuncND : public ActionInstant {
public:
    static CallFuncND* create(Ref* target, CallFuncNDCallback selector, void* data);
    static CallFuncND* create(std::function<void(Node*, void*)> function, void* data);
    void update(float t) override;
    void* getData() const { return m_data; }

private:
    RefPtr<Ref> m_selectorTarget;
    CallFuncNDCallback m_selector = nullptr;
    std::function<void(Node*, void*)> m_function;
    void* m_data = nullptr;
};

} // namespace engine
