#pragma once
// StatefulSprite: a scar of the inside view that remembers whether ointment has been put on it.

#include "engine/nodes/Sprite.hpp"

#include <string>

/// A sprite with one state number, kept in the saved content across visits.
class StatefulSprite : public engine::Sprite {
  public:
    /// Untreated scar.
    static constexpr int kUntreated = 0;
    /// Ointment applied: never treated again, dropped on the next visit.
    static constexpr int kOintmentApplied = 2;

    /// A sprite showing `fileName` (autoreleased) in state 0, or null when the picture cannot be loaded.
    static StatefulSprite* create(const std::string& fileName);
    const char* className() const override { return "StatefulSprite"; }

    /// kUntreated or kOintmentApplied.
    int m_state = kUntreated;

  protected:
    StatefulSprite() = default;
};
