#pragma once
// ScriptRunner: plays parsed script commands as input events between frames.

#include "hosts/desktop/script/Script.hpp"

#include <optional>

namespace driver {

/// What a script drives: the running game, one frame at a time. Events are
/// delivered between frames, as a real device delivers them.
class DriverTarget {
public:
    virtual ~DriverTarget() = default;
    virtual void runFrame() = 0;
    virtual void touchDown(int id, engine::Vec2 point) = 0;
    virtual void touchMove(int id, engine::Vec2 point) = 0;
    virtual void touchUp(int id, engine::Vec2 point) = 0;
    virtual void touchCancel(int id, engine::Vec2 point) = 0;
    virtual void keyBack() = 0;
    virtual void keyMenu() = 0;
    /// One accelerometer sample in g.
    virtual void accelerate(float x, float y, float z) = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
    virtual void contextLost() = 0;
    virtual void setAlbumReply(bool saved) = 0;
    /// The surface changes to `width` x `height` pixels.
    virtual void resize(int width, int height) = 0;
    /// The laid-out box keeps clear of these surface margins (pixels, >= 0).
    virtual void safeArea(int left, int top, int right, int bottom) = 0;
    /// How later grown-ups' questions are answered: "right", "wrong", "close", "wait" or digits.
    virtual void setGateAnswer(const std::string& answer) = 0;
    /// Answers the grown-ups' question open now ("right", "wrong", "close" or digits).
    virtual void replyToGate(const std::string& reply) = 0;
    /// The exit dialog was answered: Leave (true) ends the game, Stay keeps it.
    virtual void replyToExit(bool leave) = 0;
    /// False when the file could not be written; the run then fails.
    virtual bool screenshot(const std::string& name) = 0;
    virtual bool dump(const std::string& name) = 0;
};

/// Plays commands against a target. `accel` samples repeat before every
/// frame until another sample replaces them; `shake` alternates +2 g / -2 g on
/// x every frame and then leaves (0, -1, 0), a device lying at rest.
class ScriptRunner {
public:
    explicit ScriptRunner(DriverTarget& target) : m_target(target) {}

    /// Plays every command; returns "" or "line N: why" for a failed step.
    /// After `exit-reply leave` the game has ended: nothing more is played.
    std::string run(const std::vector<ScriptCommand>& commands);
    /// Runs `count` frames (with the repeating accelerometer sample); none once the game has ended.
    void runFrames(int count);
    /// Whether the exit dialog's Leave ended the game.
    bool gameEnded() const { return m_ended; }

private:
    std::string play(const ScriptCommand& cmd);
    void drag(const ScriptCommand& cmd);
    void shake(float seconds);
    void frame();

    struct Sample {
        float x, y, z;
    };

    DriverTarget& m_target;
    std::optional<Sample> m_accel;
    bool m_ended = false;
};

} // namespace driver
