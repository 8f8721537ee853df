#pragma once
// SaveNotice: the game's answer to a save, a "saved" snapshot with a chime or a gentle word that it failed.

#include "engine/core/scene/Overlay.hpp"
#include "game/core/dialogs/GentleNotice.hpp"

#include <string>

namespace dialogs {

/// A passing notice over whatever scene runs (it takes no input). Saved: a
/// camera flash, the saved picture popping up as a tilted snapshot with
/// "Saved!" under it, and a shutter chime. Not saved: a soft panel saying the
/// picture could not be kept, with a low, gentle tone. Either goes by itself.
class SaveNotice : public engine::Overlay {
public:
    static constexpr const char* kSavedSound = "saved.wav";
    static constexpr const char* kFailedSound = "save_failed.wav";
    /// Seconds it stays in full before it fades.
    static constexpr float kSavedSeconds = 1.6f;
    static constexpr float kFailedSeconds = 3.2f;
    static constexpr float kFadeSeconds = GentleNotice::kFadeSeconds;

    /// The answer to an album report (PictureSharing::SaveAnswer): shows a notice
    /// with the texts of the player's language and plays its sound; a notice
    /// still showing goes first.
    static void answer(bool saved, const std::string& picturePath);

    /// `text` under the snapshot or in the panel; the picture is left out when it cannot be read.
    static SaveNotice* create(bool saved, const std::string& picturePath, const std::string& text);
    bool initWithAnswer(bool saved, const std::string& picturePath, const std::string& text);
    const char* className() const override { return "SaveNotice"; }

    bool isSaved() const { return m_saved; }

private:
    void addFlash();
    void addSnapshot(const std::string& picturePath, const std::string& text);
    void addFailure(const std::string& text);

    bool m_saved = false;
};

} // namespace dialogs
