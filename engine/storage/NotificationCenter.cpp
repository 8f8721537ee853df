/*
 * Calls the observers registered under a name, in order of registration, and lets callbacks add or
 * remove observers while a post is running. Posting works on a copied list of shared entries, and
 * the removed flag on each entry tells that copy about removals made in the meantime.
 */
#include "engine/storage/NotificationCenter.hpp"

#include <algorithm>
#include <utility>

namespace engine {

NotificationCenter& NotificationCenter::instance() {
    static NotificationCenter s_instance;
    return s_instance;
}

bool NotificationCenter::addObserver(Ref* target, Callback callback, const std::string& name) {
    forgetDestroyedTargets(); // a new object may sit where a destroyed target was
    // One observer per target and name: a second is refused even with a different callback. A null
    // target counts as a target here.
    if (!callback || hasObserver(target, name)) return false;
    auto observer = std::make_shared<Observer>();
    observer->target = target;
    observer->watch = target;
    // Tells an observer registered without a target from one whose target has died, since `watch`
    // is null in both cases.
    observer->hasTarget = target != nullptr;
    observer->name = name;
    observer->callback = std::move(callback);
    m_observers.push_back(std::move(observer));
    return true;
}

void NotificationCenter::removeObserver(Ref* target, const std::string& name) {
    std::erase_if(m_observers, [&](const std::shared_ptr<Observer>& o) {
        if (o->target != target || o->name != name) return false;
        // A post in progress may still hold this entry in its copy, and the flag stops it from
        // being called.
        o->removed = true;
        return true;
    });
}

int NotificationCenter::removeAllObservers(Ref* target) {
    const std::size_t removed = std::erase_if(m_observers, [&](const std::shared_ptr<Observer>& o) {
        if (o->target != target) return false;
        o->removed = true;
        return true;
    });
    return static_cast<int>(removed);
}

void NotificationCenter::postNotification(const std::string& name, Ref* object) {
    // Observers added by a callback are not in this copy and first hear the next post.
    std::vector<std::shared_ptr<Observer>> receivers;
    for (const std::shared_ptr<Observer>& o : m_observers) {
        if (o->name == name) receivers.push_back(o);
    }
    for (const std::shared_ptr<Observer>& o : receivers) {
        // A target destroyed without removing itself (or by an earlier callback) is not called.
        if (!o->removed && !(o->hasTarget && !o->watch)) o->callback(object);
    }
    forgetDestroyedTargets();
}

void NotificationCenter::forgetDestroyedTargets() {
    std::erase_if(m_observers, [](const std::shared_ptr<Observer>& o) {
        if (!o->hasTarget || o->watch) return false;
        o->removed = true;
        return true;
    });
}

bool NotificationCenter::hasObserver(Ref* target, const std::string& name) const {
    return std::any_of(m_observers.begin(), m_observers.end(),
                       [&](const std::shared_ptr<Observer>& o) { return o->target == target && o->name == name; });
}

} // namespace engine
