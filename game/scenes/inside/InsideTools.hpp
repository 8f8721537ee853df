#pragma once
// InsideTools: the inside view's four tools: tray, help pictures, sounds and what each one treats.

#include "engine/base/RefPtr.hpp"
#include "engine/base/Vec2.hpp"
#include "engine/core/actions/Action.hpp"
#include "game/scenes/inside/LoopSound.hpp"

#include <array>

namespace engine {
class Layer;
class Node;
class Sprite;
} // namespace engine

class TouchableSprite;
class TouchableSpriteDelegate;

namespace inside {

class InsideBugs;
class InsideContent;

/// Tool indices.
enum Tool : int { kLamp = 0, kOintment, kInsecticide, kSuction, kToolCount };

/// The lamp's laser burns bugs, the ointment heals scars, the insecticide
/// knocks bugs off and the suction tube takes foreign bodies. A tool works
/// while it is dragged and slides home when let go; while one is held its help
/// picture shows where the joystick was. Each sounding tool has its own
/// repeated sound, run on a keyed timer of `owner` (the scene layer, which
/// also keeps the treatments' closing callbacks alive).
class InsideTools {
  public:
    InsideTools(engine::Node& owner, InsideContent& content, InsideBugs& bugs)
        : m_owner(owner), m_content(content), m_bugs(bugs) {}

    /// The four tools in `toolLayer` with `delegate`, resting on the window's
    /// bottom edge wherever the layer stands, then their help pictures in `topLayer`.
    void createTray(engine::Layer* toolLayer, engine::Layer* topLayer, TouchableSpriteDelegate* delegate);
    bool isTrayTool(const TouchableSprite* sprite) const;
    /// Help picture, sound, beam or spray of the tool picked up.
    void pickUp(TouchableSprite* tool);
    /// How far the lamp (0.93 of its height) and the suction tube (0.86) may be
    /// lifted above the view box's bottom, so they reach the view wherever it stands.
    void checkPosition(TouchableSprite* tool);
    /// The treatment test of the moved tool.
    void treat(TouchableSprite* tool);
    /// Sound, spray and help off, then home in 0.3 s.
    void putDown(TouchableSprite* tool);

    void treatWithLaser();
    void treatWithSuction();
    void treatWithInsecticide();
    void treatWithOintment();
    /// One puff of insecticide ("penwu.plist", "penwu.mp3").
    void sprayPuff();
    /// The can's frame animation, made on first use.
    engine::Action* insecticideCanAnimation();

    TouchableSprite* tool(Tool which) const { return m_tools[which]; }
    engine::Vec2 homePosition(Tool which) const { return m_homePositions[which]; }
    engine::Sprite* beam() const { return m_beam; }
    /// "help_14.png" (lamp) .. "help_17.png" (can) by tool, or null.
    engine::Sprite* helpPicture(Tool which) const { return m_helpPictures[which]; }
    /// The id of `which` tool's last sound (0 for the silent ointment).
    unsigned soundId(Tool which) const { return m_sounds[which].id(); }

  private:
    TouchableSprite* createTool(engine::Layer* toolLayer, const char* picture, const engine::Vec2& anchor,
                                  TouchableSpriteDelegate* delegate);
    void createHelpPictures(engine::Layer* topLayer);
    void showHelp(Tool which, bool shown);
    /// `file` now and every `interval` seconds until the tool is put down.
    void startSound(Tool which, const char* file, float interval);
    void stopSound(Tool which);
    /// The ointment has rested: scar and blob fade out side by side.
    static void ointmentRested(engine::Node* blob);

    engine::Node& m_owner;
    InsideContent& m_content;
    InsideBugs& m_bugs;
    engine::Sprite* m_beam = nullptr;
    std::array<TouchableSprite*, kToolCount> m_tools{};
    std::array<engine::Vec2, kToolCount> m_homePositions{};
    std::array<engine::Sprite*, kToolCount> m_helpPictures{};
    std::array<LoopSound, kToolCount> m_sounds{};
    engine::RefPtr<engine::Action> m_canAnimation; ///< while it runs
};

} // namespace inside
