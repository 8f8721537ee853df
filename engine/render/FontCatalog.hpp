#pragma once
// FontCatalog: maps the font names the game asks for to shipped font files.

#include <map>
#include <string>

namespace engine {

/// Font names ("ChalkboardSE-Bold") to font file paths. The resource root's
/// "fonts/fonts.txt" is read on first use: lines "name<TAB>file" (file
/// relative to fonts/), '#' starts a comment, and the line named "fallback"
/// names the face for characters the asked-for font lacks (Japanese).
class FontCatalog {
public:
    static FontCatalog& instance();

    /// Full path of the font called `name`: a registered or listed name, or a
    /// font file name/path that exists. Unknown names get the first listed
    /// font (logged once per name); "" when there is no font at all.
    std::string pathForFont(const std::string& name);
    /// Full path of the fallback face, "" when none.
    std::string fallbackPath();
    /// Adds or replaces a name (tests, hosts with system fonts).
    void registerFont(const std::string& name, const std::string& fullPath);
    void setFallbackPath(const std::string& fullPath);
    /// Forgets everything, so the next lookup reads fonts.txt again (a new resource root).
    void reset();

private:
    FontCatalog() = default;
    void loadTable();

    bool m_loaded = false;
    std::map<std::string, std::string> m_paths;
    std::string m_first;
    std::string m_fallback;
    std::map<std::string, bool> m_warned;
};

} // namespace engine
