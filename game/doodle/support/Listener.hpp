#pragma once
// Listener: a listener object with a member callback that takes the sender.

#include "engine/base/Ref.hpp"
#include "engine/schedule/Selectors.hpp"

namespace PlumoDraw {

/// The module's one callback pattern: fires only when both halves are set.
struct Listener {
    engine::Ref* target = nullptr;              ///< not owned
    engine::SEL_MenuHandler selector = nullptr; ///< member of target taking the sender

    /// Calls target->selector(sender) when both are set.
    void invoke(engine::Ref* sender) const {
        if (target && selector)
            (target->*selector)(sender);
    }
};

} // namespace PlumoDraw
