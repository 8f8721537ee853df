#pragma once
// TouchSet: the touches of one multi-touch event, as standard handlers receive them.

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

class Touch;

/// An ordered set of touches (by finger id); pointers are valid for the call only.
class TouchSet {
public:
    TouchSet() = default;
    explicit TouchSet(std::vector<Touch*> touches) : m_touches(std::move(touches)) {}

    /// Some touch of the set (the first), or null when empty.
    Touch* anyObject() const { return m_touches.empty() ? nullptr : m_touches.front(); }
    std::size_t count() const { return m_touches.size(); }
    bool empty() const { return m_touches.empty(); }
    bool contains(const Touch* t) const {
        return std::find(m_touches.begin(), m_touches.end(), t) != m_touches.end();
    }
    void add(Touch* t) {
        if (!contains(t)) m_touches.push_back(t);
    }
    void remove(const Touch* t) { std::erase(m_touches, t); }
    auto begin() const { return m_touches.begin(); }
    auto end() const { return m_touches.end(); }

private:
    std::vector<Touch*> m_touches;
};

} // namespace engine
