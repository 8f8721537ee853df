#pragma once
// PlistReader: turns the common XML property-list format into a PlistValue tree.

#include "engine/assets/PlistValue.hpp"
#include "engine/base/Rect.hpp"
#include "engine/base/Size.hpp"
#include "engine/base/Vec2.hpp"

#include <optional>
#include <string>

namespace engine {

/// Reads XML property lists: <plist> holding one value, where a value is
/// <dict> (alternating <key> and value), <array>, <string>, <integer>,
/// <real>, <true/> or <false/>. <data> and <date> are kept as their text in a
/// String (base64 of <data> with its line breaks and tabs, undecoded).
/// Duplicate keys: the later value wins. A malformed document gives a None value and one "PLIST:" log line;
/// nothing is partially returned.
///
/// Also parses the geometry strings that atlases store: "{x,y}" and
/// "{{x,y},{w,h}}", blanks allowed around every number.
class PlistReader {
public:
    /// Parses a document held in memory; `origin` names it in log lines.
    static PlistValue parseString(const std::string& xml, const std::string& origin = "<memory>");
    /// Reads a file at a full path (see FileUtils::fullPathForFilename) and parses it.
    static PlistValue parseFile(const std::string& fullPath);

    /// "{x,y}" -> point; nullopt when the text is not of that form.
    static std::optional<Vec2> parsePoint(const std::string& text);
    /// "{w,h}" -> size; nullopt when the text is not of that form.
    static std::optional<Size> parseSize(const std::string& text);
    /// "{{x,y},{w,h}}" -> rectangle; nullopt when the text is not of that form.
    static std::optional<Rect> parseRect(const std::string& text);

    /// Deepest nesting of arrays and dicts accepted (deeper documents are malformed).
    static constexpr int kMaxDepth = 64;
};

} // namespace engine
