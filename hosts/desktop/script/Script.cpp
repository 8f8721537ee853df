#include "hosts/desktop/script/Script.hpp"

#include "engine/base/BoundedFile.hpp"
#include "hosts/desktop/script/SurfaceRange.hpp"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>

namespace driver {

namespace {

using Kind = ScriptCommand::Kind;

std::vector<std::string> splitWords(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

bool parseFloat(const std::string& s, float& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    errno = 0;
    const float v = std::strtof(s.c_str(), &end);
    // ERANGE also flags a tiny number that underflows to a denormal or zero: that is still a number.
    const bool overflow = errno == ERANGE && std::fabs(v) == HUGE_VALF;
    if (overflow || *end != '\0' || !std::isfinite(v)) return false;
    out = v;
    return true;
}

// Longest duration whose frame count the frame counter can hold.
constexpr double kMaxSeconds = double(INT_MAX) / 60.0;

std::string checkDuration(float seconds) {
    if (seconds < 0) return "negative duration";
    if (double(seconds) > kMaxSeconds) {
        char text[96];
        std::snprintf(text, sizeof text, "duration %g s is longer than the %.0f s a script can count in frames",
                      double(seconds), kMaxSeconds);
        return text;
    }
    return "";
}

bool parseTouchId(const std::string& s, int& out) {
    if (s.size() != 1 || s[0] < '0' || s[0] > '9') return false;
    out = s[0] - '0';
    return true;
}

bool parseSide(const std::string& s, int& out) {
    if (s.empty() || s.size() > 4 || s.find_first_not_of("0123456789") != std::string::npos) return false;
    out = std::stoi(s);
    return SurfaceRange::accepts(out);
}

bool parseMargin(const std::string& s, int& out) {
    if (s.empty() || s.size() > 4 || s.find_first_not_of("0123456789") != std::string::npos) return false;
    out = std::stoi(s);
    return out <= 4096;
}

bool isSafeName(const std::string& name) {
    if (name.empty() || name[0] == '.' || name.size() > 120) return false;
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '-' || c == '_' || c == '.';
        if (!ok) return false;
    }
    return true;
}

// Parses the arguments of one line into `cmd`; returns an error text or "".
class LineParser {
public:
    LineParser(const std::vector<std::string>& words, ScriptCommand& cmd) : m_words(words), m_cmd(cmd) {}

    std::string parse() {
        const std::string& verb = m_words[0];
        static const std::map<std::string, Kind> simple = {
            {"background", Kind::Background}, {"foreground", Kind::Foreground},
            {"context-lost", Kind::ContextLost}};
        if (auto it = simple.find(verb); it != simple.end()) return noArgs(it->second);
        if (verb == "wait") return seconds(Kind::Wait);
        if (verb == "shake") return seconds(Kind::Shake);
        if (verb == "tap") return tap();
        if (verb == "down") return touch(Kind::Down);
        if (verb == "move") return touch(Kind::Move);
        if (verb == "up") return touch(Kind::Up);
        if (verb == "cancel") return touch(Kind::Cancel);
        if (verb == "drag") return drag();
        if (verb == "key") return key();
        if (verb == "accel") return accel();
        if (verb == "album-reply") return albumReply();
        if (verb == "resize") return resize();
        if (verb == "insets") return insets();
        if (verb == "gate-answer") return gateAnswer();
        if (verb == "gate-reply") return gateReply();
        if (verb == "exit-reply") return exitReply();
        if (verb == "screenshot") return named(Kind::Screenshot);
        if (verb == "dump") return named(Kind::Dump);
        return "unknown command '" + verb + "'";
    }

private:
    std::string arity(std::size_t n) {
        return m_words.size() == n + 1 ? "" : "'" + m_words[0] + "' takes " + std::to_string(n) + " argument(s)";
    }
    std::string number(std::size_t i, float& out) {
        return parseFloat(m_words[i], out) ? "" : "bad number '" + m_words[i] + "'";
    }
    std::string point(std::size_t i, engine::Vec2& out) {
        std::string e = number(i, out.x);
        return e.empty() ? number(i + 1, out.y) : e;
    }
    std::string noArgs(Kind k) {
        m_cmd.kind = k;
        return arity(0);
    }
    std::string seconds(Kind k) {
        m_cmd.kind = k;
        if (auto e = arity(1); !e.empty()) return e;
        if (auto e = number(1, m_cmd.seconds); !e.empty()) return e;
        return checkDuration(m_cmd.seconds);
    }
    std::string tap() {
        m_cmd.kind = Kind::Tap;
        if (auto e = arity(2); !e.empty()) return e;
        return point(1, m_cmd.from);
    }
    std::string touch(Kind k) {
        m_cmd.kind = k;
        if (auto e = arity(3); !e.empty()) return e;
        if (!parseTouchId(m_words[1], m_cmd.touchId)) return "bad touch id '" + m_words[1] + "' (0-9)";
        return point(2, m_cmd.from);
    }
    std::string drag() {
        m_cmd.kind = Kind::Drag;
        if (m_words.size() != 6 && m_words.size() != 7) return "'drag' takes 5 or 6 arguments";
        if (auto e = point(1, m_cmd.from); !e.empty()) return e;
        if (auto e = point(3, m_cmd.to); !e.empty()) return e;
        if (auto e = number(5, m_cmd.seconds); !e.empty()) return e;
        if (auto e = checkDuration(m_cmd.seconds); !e.empty()) return e;
        if (m_words.size() == 7 && !parseTouchId(m_words[6], m_cmd.touchId))
            return "bad touch id '" + m_words[6] + "' (0-9)";
        return "";
    }
    std::string key() {
        if (auto e = arity(1); !e.empty()) return e;
        if (m_words[1] == "back") m_cmd.kind = Kind::KeyBack;
        else if (m_words[1] == "menu") m_cmd.kind = Kind::KeyMenu;
        else return "unknown key '" + m_words[1] + "' (back or menu)";
        return "";
    }
    std::string accel() {
        m_cmd.kind = Kind::Accel;
        if (auto e = arity(3); !e.empty()) return e;
        for (std::size_t i = 0; i < 3; ++i) {
            if (auto e = number(i + 1, m_cmd.accel[i]); !e.empty()) return e;
        }
        return "";
    }
    std::string albumReply() {
        m_cmd.kind = Kind::AlbumReply;
        if (auto e = arity(1); !e.empty()) return e;
        if (m_words[1] != "0" && m_words[1] != "1") return "album-reply takes 0 or 1";
        m_cmd.flag = m_words[1] == "1";
        return "";
    }
    std::string resize() {
        m_cmd.kind = Kind::Resize;
        if (auto e = arity(2); !e.empty()) return e;
        if (!parseSide(m_words[1], m_cmd.width) || !parseSide(m_words[2], m_cmd.height))
            return "bad size '" + m_words[1] + " " + m_words[2] + "' (whole pixels, " + std::to_string(SurfaceRange::kMinSide) + "-" +
                   std::to_string(SurfaceRange::kMaxSide) + ")";
        return "";
    }
    std::string insets() {
        m_cmd.kind = Kind::Insets;
        if (auto e = arity(4); !e.empty()) return e;
        for (int i = 0; i < 4; ++i) {
            const std::string& word = m_words[std::size_t(i) + 1];
            if (!parseMargin(word, m_cmd.insets[i])) return "bad inset '" + word + "' (whole pixels, 0-4096)";
        }
        return "";
    }
    std::string gateAnswer() {
        m_cmd.kind = Kind::GateAnswer;
        if (auto e = arity(1); !e.empty()) return e;
        m_cmd.name = m_words[1];
        const bool wait = m_cmd.name == "wait";
        return isGateReply(m_cmd.name) || wait ? "" : "gate-answer takes right, wrong, close, wait or digits";
    }
    std::string gateReply() {
        m_cmd.kind = Kind::GateReply;
        if (auto e = arity(1); !e.empty()) return e;
        m_cmd.name = m_words[1];
        return isGateReply(m_cmd.name) ? "" : "gate-reply takes right, wrong, close or digits";
    }
    static bool isGateReply(const std::string& word) {
        const bool named = word == "right" || word == "wrong" || word == "close";
        return named || (word.size() <= 16 && word.find_first_not_of("0123456789") == std::string::npos);
    }
    std::string exitReply() {
        m_cmd.kind = Kind::ExitReply;
        if (auto e = arity(1); !e.empty()) return e;
        if (m_words[1] != "stay" && m_words[1] != "leave") return "exit-reply takes stay or leave";
        m_cmd.flag = m_words[1] == "leave";
        return "";
    }
    std::string named(Kind k) {
        m_cmd.kind = k;
        if (auto e = arity(1); !e.empty()) return e;
        m_cmd.name = m_words[1];
        return isSafeName(m_cmd.name) ? "" : "bad name '" + m_cmd.name + "' (letters, digits, - _ .)";
    }

    const std::vector<std::string>& m_words;
    ScriptCommand& m_cmd;
};

} // namespace

int framesFor(float seconds) { return static_cast<int>(std::llround(double(seconds) * 60.0)); }

// A FIFO is read as a shell would read it, waiting for its writer; a device,
// a directory or more than 64 MB is refused before it is read.
bool readScriptFile(const std::string& path, std::string& text, std::string& error) {
    engine::BoundedFile file = engine::BoundedFile::read(path, engine::FileKind::script());
    if (file.ok()) {
        text = file.takeBytes();
        return true;
    }
    if (file.status() == engine::BoundedFile::Status::Refused) error = "script " + file.problem();
    else error = "cannot read script '" + path + "': " + file.reason();
    return false;
}

namespace {

// Lines end in LF, CRLF or a lone CR, whichever editor wrote the file.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\n' && c != '\r') {
            lines.back() += c;
            continue;
        }
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        lines.emplace_back();
    }
    return lines;
}

} // namespace

ParsedScript parseScript(const std::string& text) {
    ParsedScript result;
    // Editors on some systems start UTF-8 files with a byte-order mark.
    const bool bom = text.rfind("\xEF\xBB\xBF", 0) == 0;
    int lineNo = 0;
    for (std::string line : splitLines(bom ? text.substr(3) : text)) {
        ++lineNo;
        // A NUL would end the word early in the number parser and drop the rest silently.
        if (line.find('\0') != std::string::npos) {
            result.error = "line " + std::to_string(lineNo) + ": a NUL byte in the script";
            result.commands.clear();
            return result;
        }
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        const auto words = splitWords(line);
        if (words.empty()) continue;
        ScriptCommand cmd;
        cmd.line = lineNo;
        const std::string error = LineParser(words, cmd).parse();
        if (!error.empty()) {
            result.error = "line " + std::to_string(lineNo) + ": " + error;
            result.commands.clear();
            return result;
        }
        result.commands.push_back(cmd);
    }
    return result;
}

} // namespace driver
