#include "engine/base/AutoreleasePool.hpp"

#include "engine/base/Ref.hpp"

#include <algorithm>

namespace engine {

AutoreleasePool& AutoreleasePool::current() {
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::addObject(Ref* object) { m_objects.push_back(object); }

void AutoreleasePool::drain() {
    // A destructor may autorelease more objects; swap first so that those land
    // in a fresh list, and loop until nothing is pending.
    while (!m_objects.empty()) {
        std::vector<Ref*> pending;
        pending.swap(m_objects);
        for (Ref* object : pending) {
            object->release();
        }
    }
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(m_objects.begin(), m_objects.end(), object) != m_objects.end();
}

} // namespace engine
