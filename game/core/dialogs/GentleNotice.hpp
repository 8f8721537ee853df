#pragma once
// GentleNotice: a soft passing panel that tells the player something could not be done.

#include "engine/core/scene/Overlay.hpp"

#include <string>

namespace engine {
class Node;
} // namespace engine

namespace dialogs {

/// A soft blue panel with a few words, over whatever scene runs, with two
/// low, gentle notes; it takes no input and goes by itself. A notice still
/// showing makes way for the new one. The failed save's panel is the same.
class GentleNotice : public engine::Overlay {
public:
    static constexpr const char* kSound = "save_failed.wav";
    /// Seconds it stays in full before it fades.
    static constexpr float kSeconds = 3.2f;
    static constexpr float kFadeSeconds = 0.4f;

    /// Shows `text` (already in the player's language) now and plays the notes.
    static void show(const std::string& text);
    /// The panel alone, centred at 60 % of the window's height.
    static engine::Node* panel(const std::string& text, const engine::Size& win);
    /// Has `overlay` fade out whole after `seconds` in full, then go (the save notice's way too).
    static void fadeAwayAfter(engine::Overlay* overlay, float seconds);

    static GentleNotice* create(const std::string& text);
    bool initWithText(const std::string& text);
    const char* className() const override { return "GentleNotice"; }
    const std::string& text() const { return m_text; }

private:
    std::string m_text;
};

} // namespace dialogs
