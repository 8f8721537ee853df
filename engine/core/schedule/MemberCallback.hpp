#pragma once
// MemberCallback: a target's member function, stored without knowing the target's class.

#include <cstddef>
#include <type_traits>

namespace engine {

class Ref;
class Node;

/// A member function of some engine::Ref subclass taking `Args...`, called
/// later on a target that the caller keeps alive. Built straight from
/// `&Class::method`; Class must derive from engine::Ref through a single,
/// non-virtual path. Null by default; compares equal when it names the same
/// member function, which is how timers and controls find a registration again.
template <class... Args>
class MemberCallback {
public:
    using Pointer = void (Ref::*)(Args...);

    constexpr MemberCallback() = default;
    constexpr MemberCallback(std::nullptr_t) {}
    template <class T>
    constexpr MemberCallback(void (T::*method)(Args...)) : m_method(static_cast<Pointer>(method)) {
        static_assert(std::is_base_of_v<Ref, T>, "callbacks must be members of an engine::Ref subclass");
    }

    explicit constexpr operator bool() const { return m_method != nullptr; }
    constexpr bool operator==(const MemberCallback&) const = default;

    /// Calls the member function on `target`, which must be non-null and of the class it was made from.
    void operator()(Ref* target, Args... args) const { (target->*m_method)(args...); }

private:
    Pointer m_method = nullptr;
};

/// A scheduled callback; `dt` is the time in seconds since its previous call
/// (or since it was scheduled).
using ScheduleCallback = MemberCallback<float>;
/// A call-function action's callback without arguments.
using CallFuncCallback = MemberCallback<>;
/// A call-function action's callback given the node that runs the action.
using CallFuncNCallback = MemberCallback<Node*>;
/// A call-function action's callback given the node and the action's data pointer.
using CallFuncNDCallback = MemberCallback<Node*, void*>;
/// A menu or widget callback given the object that sent it.
using MenuCallback = MemberCallback<Ref*>;

} // namespace engine
