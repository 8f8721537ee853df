#include "game/core/strings/LocalisedStrings.hpp"

#include "engine/assets/FileUtils.hpp"
#include "engine/base/Log.hpp"
#include "game/core/strings/DeviceLanguage.hpp"

#include <vector>

namespace localisation {

namespace {

// Japanese keeps the file name it always had; the other languages with a
// table are named by their code; everything else reads English.
std::string tableFileFor(const std::string& language) {
    static const char* const kTables[] = {"de", "fr", "es", "it", "pt", "ru", "zh", "ko"};
    if (language == "ja") return "jp.txt";
    for (const char* code : kTables) {
        if (language == code) return language + ".txt";
    }
    return "en.txt";
}

// Splits at double quotes, skipping empty pieces, keeping at most `limit`.
std::vector<std::string_view> quotedPieces(std::string_view text, std::size_t limit) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (start < text.size() && pieces.size() < limit) {
        std::size_t quote = text.find('"', start);
        std::size_t stop = quote == std::string_view::npos ? text.size() : quote;
        if (stop > start)
            pieces.push_back(text.substr(start, stop - start));
        start = stop + 1;
    }
    return pieces;
}

} // namespace

LocalisedStrings* LocalisedStrings::current() {
    // Never destroyed: lookups may come from other objects' destructors at exit.
    static LocalisedStrings* s_instance = new LocalisedStrings();
    return s_instance;
}

LocalisedStrings::LocalisedStrings() {
    initCurLanguage();
}

std::string LocalisedStrings::valueForString(const std::string& key) const {
    auto found = m_strings.find(key);
    if (found == m_strings.end() || found->second.empty())
        return key;
    return found->second;
}

void LocalisedStrings::initCurLanguage() {
    m_language = deviceLanguage();
    m_strings.clear();
    engine::FileUtils& files = engine::FileUtils::instance();
    std::string path = files.fullPathForFilename(tableFileFor(m_language));
    if (path.empty())
        return;
    std::string data = files.getStringFromFile(path, engine::FileKind::resourceText());
    if (!data.empty())
        parse(data);
}

const std::string& LocalisedStrings::languageCode() const {
    return m_language;
}

std::size_t LocalisedStrings::size() const {
    return m_strings.size();
}

void LocalisedStrings::parse(std::string_view data) {
    std::size_t p = 0;
    while (p < data.size()) {
        std::size_t quote = data.find('"', p);
        if (quote == std::string_view::npos)
            return;
        p = quote + 1;
        if (p >= data.size())
            return;
        if (data[p] == ';') {
            ++p;
            continue;
        }
        std::size_t semicolon = data.find(';', p);
        std::size_t stop = semicolon == std::string_view::npos ? data.size() : semicolon;
        std::string_view entry = data.substr(p, stop - p);
        p = semicolon == std::string_view::npos ? data.size() : semicolon + 1;
        storeEntry(entry);
    }
}

void LocalisedStrings::storeEntry(std::string_view entry) {
    // An entry that would not fit the entry buffer is dropped whole: a cut
    // value could end inside a multi-byte character.
    if (entry.size() >= kEntryBufferSize) {
        engine::log("STRINGS", "entry of %zu bytes is longer than %zu, ignored", entry.size(),
                    kEntryBufferSize - 1);
        return;
    }
    // The entry text is a C string to the table's format: a zero byte ends it.
    entry = entry.substr(0, entry.find('\0'));
    std::vector<std::string_view> pieces = quotedPieces(entry, 3);
    if (pieces.size() < 3)
        return;
    m_strings[std::string(pieces[0])] = std::string(pieces[2]);
}

} // namespace localisation
