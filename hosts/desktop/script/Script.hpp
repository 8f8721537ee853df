#pragma once
// Script: the headless driver's script language, parsed into commands.

#include "engine/base/Vec2.hpp"

#include <optional>
#include <string>
#include <vector>

namespace driver {

/// One script line. Coordinates are window points, origin bottom-left.
struct ScriptCommand {
    enum class Kind {
        Wait,        ///< seconds
        Tap,         ///< from
        Down,        ///< touchId, from
        Move,        ///< touchId, from
        Up,          ///< touchId, from
        Cancel,      ///< touchId, from
        Drag,        ///< touchId, from, to, seconds
        KeyBack,
        KeyMenu,
        Accel,       ///< accel (g)
        Shake,       ///< seconds
        Background,
        Foreground,
        ContextLost,
        AlbumReply,  ///< flag
        Resize,      ///< width, height (surface pixels)
        Insets,      ///< insets: left, top, right, bottom (surface pixels)
        GateAnswer,  ///< name: "right", "wrong", "close", "wait" or the digits to enter
        GateReply,   ///< name: "right", "wrong", "close" or digits, for the question open now
        ExitReply,   ///< flag: the exit dialog's Leave (true) or Stay (false)
        Screenshot,  ///< name
        Dump,        ///< name
    };

    Kind kind = Kind::Wait;
    int line = 0;           ///< 1-based line in the script
    int touchId = 0;        ///< 0..9
    engine::Vec2 from;      ///< points
    engine::Vec2 to;        ///< points (drag end)
    float seconds = 0.0f;   ///< wait, drag and shake length, >= 0
    float accel[3] = {0, 0, 0};
    bool flag = true;       ///< album-reply, exit-reply
    int width = 0;          ///< resize: surface pixels, within SurfaceRange
    int height = 0;
    int insets[4] = {0, 0, 0, 0}; ///< insets: left, top, right, bottom pixels, 0..4096
    std::string name;       ///< screenshot/dump file stem
};

/// Result of parsing: the commands, or the first error as "line N: why".
struct ParsedScript {
    std::vector<ScriptCommand> commands;
    std::optional<std::string> error;
};

/// Parses a whole script. `#` starts a comment; blank lines are skipped; a
/// UTF-8 byte-order mark at the start is skipped. Durations must fit the
/// frame counter (at most INT_MAX frames).
/// Names of screenshots and dumps may hold only letters, digits, '-', '_'
/// and '.', and may not start with '.', so a script can never write outside
/// its output folder.
ParsedScript parseScript(const std::string& text);

/// Number of frames a duration in seconds lasts at 60 frames per second
/// (parsed durations always fit in an int).
int framesFor(float seconds);

/// Reads a script file into `text`; false with `error` when it cannot be
/// read or is a directory. A leading UTF-8 byte-order mark is left for
/// parseScript, which skips it.
bool readScriptFile(const std::string& path, std::string& text, std::string& error);

} // namespace driver
