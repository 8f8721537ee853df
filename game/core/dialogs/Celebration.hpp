#pragma once
// Celebration: the result screen's cheer, confetti over the window, a fanfare and the patient's happy face.

#include "engine/core/scene/Overlay.hpp"

#include <string>
#include <utility>
#include <vector>

namespace engine {
class Sprite;
} // namespace engine

namespace dialogs {

/// Coloured confetti falls across the whole window for two seconds with a
/// fanfare, and the figure shows its happy face meanwhile (laughing eyes,
/// smile brows, the smile). It takes no input and changes nothing the scene
/// keeps: every face part is put back as it was.
class Celebration : public engine::Overlay {
public:
    /// The face parts to change, by picture name.
    struct HappyFace {
        std::vector<std::pair<std::string, std::string>> swaps; ///< resting picture -> happy one
        std::vector<std::string> hidden;                        ///< pictures not shown meanwhile (the pupils)
    };

    static constexpr const char* kSound = "fanfare.wav";
    static constexpr float kSeconds = 2.0f;
    static constexpr int kPieces = 48;

    /// Shows it now over the running scene: the sprites under `figure` that
    /// show a resting picture of `face` show its happy one until it is over.
    static void start(engine::Node* figure, const HappyFace& face);

    static Celebration* create();
    bool init() override;
    const char* className() const override { return "Celebration"; }
    void onExit() override;

    /// Gives the figure its happy face until the celebration ends.
    void cheerUp(engine::Node* figure, const HappyFace& face);

private:
    struct Changed {
        engine::RefPtr<engine::Sprite> part;
        std::string picture; ///< what it showed
        bool visible;
    };
    void addPiece(int index, float random01a, float random01b);
    void change(engine::Node* node, const HappyFace& face);
    void putFaceBack();

    std::vector<Changed> m_changed;
};

} // namespace dialogs
