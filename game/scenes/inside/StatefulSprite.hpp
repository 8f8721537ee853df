#pragma once
// StatefulSprite: a scar of the inside view that remembers whether ointment has been put on it.

#include "engine/nodes/Sprite.hpp"

#include <string>

/// Where a scar is in its treatment; its look (the dab, the fade) only follows.
enum class ScarState {
    kUntreated,
    kOintmentApplied ///< never treated again, dropped on the next visit
};

/// A sprite that keeps its scar's state in the saved content across visits.
class StatefulSprite : public engine::Sprite {
  public:
    /// A sprite showing `fileName` (autoreleased), untreated, or null when the picture cannot be loaded.
    static StatefulSprite* create(const std::string& fileName);
    const char* className() const override { return "StatefulSprite"; }

    ScarState state() const { return m_state; }
    void setState(ScarState state) { m_state = state; }

  protected:
    StatefulSprite() = default;

  private:
    ScarState m_state = ScarState::kUntreated;
};
