#include "hosts/desktop/services/Options.hpp"

#include "hosts/desktop/services/Locale.hpp"

#include <charconv>
#include <map>

namespace desktop {

namespace {

constexpr int kMinSide = 16, kMaxSide = 8192;

bool parseInt(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

bool parseSize(const std::string& text, int& width, int& height) {
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    if (!parseInt(text.substr(0, x), width) || !parseInt(text.substr(x + 1), height)) return false;
    return width >= kMinSide && width <= kMaxSide && height >= kMinSide && height <= kMaxSide;
}

/// Options that take a text value, and where it goes.
std::map<std::string, std::string Options::*> textOptions() {
    return {{"--data", &Options::dataDir},         {"--lang", &Options::language},
            {"--script", &Options::scriptPath},    {"--out", &Options::outDir},
            {"--resources", &Options::resourceDir}, {"--promo-url", &Options::promoUrl},
            {"--screenshot", &Options::screenshotPath}, {"--record", &Options::recordPath}};
}

std::optional<std::string> applyValue(Options& o, const std::string& name, const std::string& value) {
    if (name == "--size") {
        if (!parseSize(value, o.width, o.height)) return "bad --size '" + value + "' (expected WxH, e.g. 480x800)";
        return std::nullopt;
    }
    if (name == "--frames") {
        if (!parseInt(value, o.frames) || o.frames < 0) return "bad --frames '" + value + "' (expected N >= 0)";
        return std::nullopt;
    }
    if (name == "--lang") {
        // The strings table is picked by the bare language ("ja"), so a
        // region or encoding given with it must not turn Japanese off.
        o.language = languageCode(value);
        if (o.language.empty()) return "bad --lang '" + value + "' (expected a language code, e.g. en or ja)";
        return std::nullopt;
    }
    o.*textOptions().at(name) = value;
    return std::nullopt;
}

} // namespace

ParsedOptions parseOptions(const std::vector<std::string>& args) {
    ParsedOptions result;
    Options& o = result.options;
    const auto texts = textOptions();
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--headless") { o.headless = true; continue; }
        if (arg == "--help" || arg == "-h") { o.help = true; continue; }
        if (arg != "--size" && arg != "--frames" && !texts.count(arg)) {
            result.error = "unknown option '" + arg + "'";
            return result;
        }
        if (i + 1 >= args.size() || args[i + 1].empty()) {
            result.error = "option " + arg + " needs a value";
            return result;
        }
        if (auto error = applyValue(o, arg, args[++i])) {
            result.error = error;
            return result;
        }
    }
    if (o.headless && !o.recordPath.empty()) result.error = "--record records a window session; replay it with --script";
    return result;
}

std::string usageText() {
    return "usage: tiny-clinic [--size WxH] [--data DIR] [--lang CODE] [--resources DIR] [--promo-url URL]\n"
           "                   [--frames N] [--screenshot FILE] [--record FILE]\n"
           "       tiny-clinic --headless [--size WxH] [--data DIR] [--lang CODE] [--script FILE]\n"
           "                   [--out DIR] [--frames N] [--resources DIR]\n";
}

} // namespace desktop
