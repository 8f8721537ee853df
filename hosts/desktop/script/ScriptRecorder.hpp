#pragma once
// ScriptRecorder: writes a live session as a headless script that replays it.

#include "engine/base/Vec2.hpp"

#include <functional>
#include <string>

namespace driver {

/// Turns the input of a window session into script lines, so
/// `tiny-clinic --headless --script FILE` plays the same session again.
/// Time is counted in frames of the fixed 1/60 s clock: the frames that ran
/// between two inputs become one `wait` (split into lines of at most a
/// minute), written only when the next input comes, so inputs that arrive
/// between the same two frames stay together. Each input is written after the
/// game has handled it, which puts an album reply the handling caused before
/// the line, where the replay needs it. Presses on the game's dialogs are no
/// touches of the scene: what they answered is written instead, when it was
/// answered. Lines go to the sink as they happen, so a crash still leaves a
/// script up to the last input.
class ScriptRecorder {
public:
    /// Receives one finished line, without a newline.
    using Sink = std::function<void(const std::string& line)>;

    explicit ScriptRecorder(Sink sink) : m_sink(std::move(sink)) {}

    /// A sink appending to the file at `path` (created or truncated now),
    /// flushed per line; an empty function when the file cannot be opened.
    static Sink fileSink(const std::string& path);

    /// A `#` comment line (the header, notes such as a window resize).
    void comment(const std::string& text);
    /// One frame of the game ran.
    void frameRan() { ++m_pendingFrames; }

    void touchDown(int id, engine::Vec2 point) { touch("down", id, point); }
    void touchMove(int id, engine::Vec2 point) { touch("move", id, point); }
    void touchUp(int id, engine::Vec2 point) { touch("up", id, point); }
    void touchCancel(int id, engine::Vec2 point) { touch("cancel", id, point); }
    void keyBack() { line("key back"); }
    void keyMenu() { line("key menu"); }
    /// An accelerometer sample in g. The script repeats its last sample before
    /// every frame; the game keeps the last one it got, which comes to the same.
    void accelerate(double x, double y, double z);
    void background() { line("background"); }
    void foreground() { line("foreground"); }
    /// The surface became `width` x `height` pixels (a window resize). A side
    /// outside what a replay accepts (SurfaceRange) is written as the nearest
    /// one it accepts: only the bars around the design change with it.
    void resize(int width, int height);
    /// The launch surface a replay is given: this one, or the same shape
    /// scaled into SurfaceRange when a side is larger (the design follows the
    /// shape, not the size).
    static void replaySize(int& width, int& height);
    /// What the album said about a save; written only when it differs from
    /// the reply in effect (the headless default is "saved").
    void albumReply(bool saved);
    /// How a grown-ups' question in the window ended.
    enum class GateEnd { Right, Wrong, Closed };
    /// Makes the replay hold each question open until its recorded answer
    /// (`gate-answer wait`); written once, before any input.
    void holdGateQuestions() { line("gate-answer wait"); }
    /// The question open in the window ended now (`gate-reply`). Only the
    /// outcome is written, never the digits: the replay's own question
    /// differs, and "right" answers it as the grown-up answered theirs.
    void gateAnswered(GateEnd end);
    /// The exit dialog was answered: Leave ends the replay here, as it ended the game.
    void exitAnswered(bool leave) { line(leave ? "exit-reply leave" : "exit-reply stay"); }
    /// Writes the frames run since the last input, so the replay runs as long.
    void finish();

    /// Frames counted since the last written line.
    long pendingFrames() const { return m_pendingFrames; }

private:
    void touch(const char* verb, int id, engine::Vec2 point);
    void line(const std::string& text);
    void flushWait();

    Sink m_sink;
    long m_pendingFrames = 0;
    bool m_albumSaves = true;
};

/// A number as the script reader reads it back to the same float.
std::string scriptNumber(double value);

} // namespace driver
