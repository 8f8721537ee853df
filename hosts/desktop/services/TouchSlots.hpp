#pragma once
// TouchSlots: gives each finger (and the mouse) one of the game's touch ids 0-9.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace desktop {

/// Maps the host's pointer keys (SDL finger ids, a fixed key for the mouse)
/// onto the lowest free touch id, as a phone numbers its fingers. An eleventh
/// pointer gets no id and is ignored until one lifts.
class TouchSlots {
public:
    static constexpr int kCount = 10;

    /// A free id for `key` (the same id when `key` already holds one), or none when all are taken.
    std::optional<int> acquire(std::int64_t key);
    /// The id `key` holds, or none.
    std::optional<int> find(std::int64_t key) const;
    /// Frees the id `key` holds and returns it, or none.
    std::optional<int> release(std::int64_t key);
    /// Frees every id (the window lost the pointer); returns the ids that were held, lowest first.
    std::vector<int> releaseAll();

private:
    std::array<std::optional<std::int64_t>, kCount> m_keys{};
};

} // namespace desktop
