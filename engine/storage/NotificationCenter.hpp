#pragma once
// NotificationCenter: named broadcasts from one part of the program to observers.

#include "engine/base/Ref.hpp"

#include <functional>
#include <memory>
#include "engine/base/WeakPtr.hpp"

#include <string>
#include <vector>

namespace engine {

/// Observers register a callback for a notification name; a post calls every
/// observer of that name, in the order they were added, with the posted
/// object. Observers are identified by their target, which is not retained
/// but watched: a target should remove itself (removeAllObservers), and one
/// destroyed without doing so is never called again and its entries go.
///
/// Changes during a post are safe: an observer removed during a post (itself
/// or another) is not called afterwards in that post, and one added during a
/// post is first called by the next post.
class NotificationCenter {
public:
    /// Receives the object given to postNotification (may be null).
    using Callback = std::function<void(Ref* object)>;

    /// The process-wide centre.
    static NotificationCenter& instance();

    /// Calls `callback` for every post of `name`. A second registration of
    /// the same target and name is ignored (returns false).
    bool addObserver(Ref* target, Callback callback, const std::string& name);
    /// Member-function form: `addObserver(this, &MyLayer::onForeground, "event")`.
    template <typename T>
    bool addObserver(T* target, void (T::*method)(Ref*), const std::string& name) {
        return addObserver(target, [target, method](Ref* object) { (target->*method)(object); }, name);
    }
    /// Removes the target's observer of `name`, if any.
    void removeObserver(Ref* target, const std::string& name);
    /// Removes every observer of the target; returns how many were removed.
    int removeAllObservers(Ref* target);
    /// Calls the observers of `name` with `object` (not retained by the post).
    void postNotification(const std::string& name, Ref* object = nullptr);
    /// Whether the target observes `name`.
    bool hasObserver(Ref* target, const std::string& name) const;
    /// Number of registered observers, all names together.
    std::size_t observerCount() const { return m_observers.size(); }

private:
    struct Observer {
        Ref* target = nullptr;  ///< identity only
        WeakPtr<Ref> watch;     ///< whether the target still lives
        bool hasTarget = false;
        std::string name;
        Callback callback;
        bool removed = false;
    };

    NotificationCenter() = default;
    void forgetDestroyedTargets();

    // Shared so that a post keeps the observers it is walking alive while
    // callbacks remove them from the list.
    std::vector<std::shared_ptr<Observer>> m_observers;
};

} // namespace engine
