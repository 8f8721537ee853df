#pragma once
// Event: what kind of touch event a handler is receiving.

namespace engine {

/// Passed with every touch callback; handlers rarely need more than the phase.
class Event {
public:
    enum class Phase { Began, Moved, Ended, Cancelled };
    explicit Event(Phase phase) : m_phase(phase) {}
    Phase getPhase() const { return m_phase; }

private:
    Phase m_phase;
};

} // namespace engine
