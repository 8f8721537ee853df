#include "hosts/desktop/services/TouchSlots.hpp"

namespace desktop {

std::optional<int> TouchSlots::acquire(std::int64_t key) {
    if (auto held = find(key)) return held;
    for (int id = 0; id < kCount; ++id) {
        if (!m_keys[id]) {
            m_keys[id] = key;
            return id;
        }
    }
    return std::nullopt;
}

std::optional<int> TouchSlots::find(std::int64_t key) const {
    for (int id = 0; id < kCount; ++id) {
        if (m_keys[id] == key) return id;
    }
    return std::nullopt;
}

std::optional<int> TouchSlots::release(std::int64_t key) {
    const auto id = find(key);
    if (id) m_keys[*id].reset();
    return id;
}

std::vector<int> TouchSlots::releaseAll() {
    std::vector<int> freed;
    for (int id = 0; id < kCount; ++id) {
        if (m_keys[id]) freed.push_back(id);
        m_keys[id].reset();
    }
    return freed;
}

} // namespace desktop
