#pragma once
// LocalisedStrings: the localised strings table, looked up by the English wording.

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

namespace localisation {

/// Picks "jp.txt" for a Japanese device, "<code>.txt" for German, French,
/// Spanish, Italian, Portuguese, Russian, Chinese (simplified) and Korean
/// (de fr es it pt ru zh ko), and "en.txt" otherwise, reads it once
/// and answers lookups; a text without a translation is shown as its key.
///
/// File format: an entry runs from a double quote to the next semicolon; its
/// text is split at double quotes (empty pieces skipped) into key, separator
/// and value. Everything outside entries is ignored.
class LocalisedStrings {
  public:
    /// Room for one entry, from just after its opening quote to its semicolon,
    /// including a terminating byte: 10239 bytes of text at most.
    static constexpr std::size_t kEntryBufferSize = 10240;

    /// The process-wide table, built from the device language on the first call.
    static LocalisedStrings* current();

    /// Builds a table now (runs initCurLanguage). The game uses current();
    /// a separate instance is for tools and tests.
    LocalisedStrings();

    /// The value stored for `key`, or `key` itself when there is none.
    std::string valueForString(const std::string& key) const;

    /// Reads the table for the current device language into the map, replacing
    /// what it held. A missing or empty file leaves the map empty.
    void initCurLanguage();

    /// The language code the table was built for.
    const std::string& languageCode() const;
    /// Number of entries read.
    std::size_t size() const;

  private:
    void parse(std::string_view data);
    void storeEntry(std::string_view entry);

    std::string m_language;
    std::map<std::string, std::string> m_strings;
};

} // namespace localisation
