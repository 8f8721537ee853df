#pragma once
// FontCatalog: maps the font names the game asks for to shipped or system font files.

#include <map>
#include <string>
#include <vector>

namespace engine {

/// Font names ("ChalkboardSE-Bold") to font file paths. The resource root's
/// "fonts/fonts.txt" is read on first use: lines "name<TAB>file" (file
/// relative to fonts/), '#' starts a comment. Lines named "fallback" list,
/// in order, the faces for characters the asked-for font lacks (Cyrillic,
/// kana, Hangul, Han); a third column "lang,lang" moves that face to the
/// front of the chain while one of those languages is set, so a Chinese
/// text takes its Han from a Chinese face, not a Japanese one.
/// A file missing from the root's fonts/ is looked for by name under the
/// system font folders: an installed game uses the distribution's font
/// packages instead of copies.
class FontCatalog {
public:
    static FontCatalog& instance();

    /// Full path of the font called `name`: a registered or listed name, or a
    /// font file name/path that exists. Unknown names get the first listed
    /// font (logged once per name); "" when there is no font at all.
    std::string pathForFont(const std::string& name);
    /// Full path of the first fallback face, "" when none.
    std::string fallbackPath();
    /// Every fallback face in the order they are tried for the current language.
    std::vector<std::string> fallbackPaths();
    /// Adds or replaces a name (tests, hosts with system fonts).
    void registerFont(const std::string& name, const std::string& fullPath);
    /// Makes `fullPath` the only fallback face ("" = none).
    void setFallbackPath(const std::string& fullPath);
    /// The language ("zh") whose tagged fallback faces are tried first.
    void setLanguage(const std::string& language) { m_language = language; }
    /// Folders searched (recursively) for font files the root does not hold;
    /// by default /usr/share/fonts and /usr/local/share/fonts.
    void setSystemFontDirs(std::vector<std::string> dirs);
    /// Forgets everything but the language and the system folders, so the
    /// next lookup reads fonts.txt (and the folders) again.
    void reset();

private:
    struct Fallback {
        std::string path;
        std::vector<std::string> languages;
    };

    FontCatalog() = default;
    void loadTable();
    std::string locate(const std::string& dir, const std::string& file);
    std::string findSystemFont(const std::string& file);
    void indexSystemFonts();

    bool m_loaded = false;
    std::map<std::string, std::string> m_paths;
    std::string m_first;
    std::vector<Fallback> m_fallbacks;
    std::string m_language;
    std::vector<std::string> m_systemDirs = {"/usr/share/fonts", "/usr/local/share/fonts"};
    bool m_systemIndexed = false;
    std::map<std::string, std::string> m_systemFiles; ///< file name -> first path found
    std::map<std::string, bool> m_warned;
};

} // namespace engine
