#pragma once
// Listener: a listener object with a member callback that takes the sender.

#include "engine/base/Ref.hpp"
#include "engine/base/WeakPtr.hpp"
#include "engine/core/schedule/MemberCallback.hpp"

namespace doodle {

/// The module's one callback pattern: fires only when both halves are set.
struct Listener {
    engine::WeakPtr<engine::Ref> target;        ///< not owned; a destroyed target is not called
    engine::MenuCallback selector = nullptr; ///< member of target taking the sender

    /// Calls target->selector(sender) when both are set.
    void invoke(engine::Ref* sender) const {
        if (engine::Ref* object = target.get(); object && selector)
            selector(object, sender);
    }
};

} // namespace doodle
