#include "game/core/bridge/AlbumCounter.hpp"

#include "engine/assets/FileUtils.hpp"
#include "engine/base/Log.hpp"
#include "engine/storage/UserDefault.hpp"

#include <algorithm>
#include <charconv>
#include <climits>

namespace {

// The name handed out last and not yet reported saved.
std::string s_waiting;
// The bad stored value logged last, so each one is logged once, not on every save.
std::string s_loggedBadValue;
// More pictures than anyone keeps: past this the scan gives up and reuses the counted name.
constexpr long long kMaxSkipped = 1 << 20;

bool parseCount(const std::string& text, long long& out) {
    if (text.empty() || text.size() > 10 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    long long value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    if (value > INT_MAX)
        return false;
    out = value;
    return true;
}

std::string fileNameOf(long long number) { return std::to_string(number) + ".png"; }

} // namespace

long long AlbumCounter::storedCount() {
    engine::UserDefault& store = engine::UserDefault::instance();
    if (!store.hasKey(kKey))
        return 0;
    const std::string text = store.getStringForKey(kKey);
    long long count = 0;
    if (parseCount(text, count))
        return count;
    if (text != s_loggedBadValue)
        engine::log("ALBUM", "'%s' holds '%s', which is not a count; counting from 0", kKey, text.c_str());
    s_loggedBadValue = text;
    return 0;
}

std::string AlbumCounter::nextFileName() {
    const long long counted = storedCount();
    const engine::FileUtils& files = engine::FileUtils::instance();
    const std::string folder = files.getWritablePath();
    std::string name = fileNameOf(counted);
    for (long long n = counted; n < counted + kMaxSkipped; ++n) {
        const std::string candidate = fileNameOf(n);
        if (candidate == s_waiting || !files.isFileExist(folder + candidate)) {
            name = candidate;
            break;
        }
    }
    s_waiting = name;
    return name;
}

void AlbumCounter::recordSaved() {
    long long next = storedCount() + 1;
    if (!s_waiting.empty())
        next = std::stoll(s_waiting) + 1;
    engine::UserDefault::instance().setIntegerForKey(kKey, static_cast<int>(std::min<long long>(next, INT_MAX)));
    s_waiting.clear();
}

void AlbumCounter::forgetWaiting() { s_waiting.clear(); }
