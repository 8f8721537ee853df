#include "engine/render/FontCatalog.hpp"

#include "engine/assets/FileUtils.hpp"
#include "engine/base/Log.hpp"

#include <algorithm>
#include <filesystem>
#include <sstream>

namespace engine {

namespace {

std::string trim(const std::string& text) {
    const std::size_t begin = text.find_first_not_of(" \t\r");
    if (begin == std::string::npos) return "";
    const std::size_t end = text.find_last_not_of(" \t\r");
    return text.substr(begin, end - begin + 1);
}

std::vector<std::string> splitList(const std::string& text) {
    std::vector<std::string> items;
    std::istringstream in(text);
    for (std::string item; std::getline(in, item, ',');) {
        item = trim(item);
        if (!item.empty()) items.push_back(item);
    }
    return items;
}

} // namespace

FontCatalog& FontCatalog::instance() {
    static FontCatalog s_catalog;
    return s_catalog;
}

void FontCatalog::loadTable() {
    if (m_loaded) return;
    m_loaded = true;
    FileUtils& files = FileUtils::instance();
    // Looked up directly: a missing table is normal in tests and must not
    // raise the missing-file notice.
    const std::string table = files.resourceRoot() + "fonts/fonts.txt";
    // Anything standing there is read, so what is not a table is refused aloud.
    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::symlink_status(table, error))) return;
    const std::string dir = FileUtils::directoryOf(table);
    std::istringstream lines(files.getStringFromFile(table, FileKind::resourceText()));
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> columns;
        std::istringstream cells(line);
        for (std::string cell; std::getline(cells, cell, '\t');) columns.push_back(trim(cell));
        if (columns.size() < 2 || columns[0].empty() || columns[1].empty()) continue;
        const std::string path = locate(dir, columns[1]);
        if (path.empty()) continue;
        if (columns[0] == "fallback") {
            m_fallbacks.push_back({path, columns.size() > 2 ? splitList(columns[2]) : std::vector<std::string>{}});
            continue;
        }
        m_paths.emplace(columns[0], path);
        if (m_first.empty()) m_first = path;
    }
}

std::string FontCatalog::locate(const std::string& dir, const std::string& file) {
    FileUtils& files = FileUtils::instance();
    // A name from the table is a resource name: it must not leave fonts/.
    if (!FileUtils::isPlainResourceName(file)) {
        log("FONT", "font file '%s' in fonts.txt refused: only names inside %s are read", file.c_str(), dir.c_str());
        return "";
    }
    if (files.isFileExist(dir + file)) return dir + file;
    std::string found = findSystemFont(file);
    if (found.empty()) log("FONT", "font file '%s' is neither in %s nor in the system font folders", file.c_str(), dir.c_str());
    return found;
}

std::string FontCatalog::findSystemFont(const std::string& file) {
    // Only a bare file name is looked for: a table entry must not reach
    // outside the font folders.
    if (file.find('/') != std::string::npos || file == "." || file == "..") return "";
    if (!m_systemIndexed) indexSystemFonts();
    auto it = m_systemFiles.find(file);
    return it == m_systemFiles.end() ? "" : it->second;
}

void FontCatalog::indexSystemFonts() {
    // One walk for every lookup: a desktop may have thousands of font files.
    m_systemIndexed = true;
    namespace fs = std::filesystem;
    for (const std::string& top : m_systemDirs) {
        std::error_code error;
        fs::recursive_directory_iterator it(top, fs::directory_options::skip_permission_denied, error);
        for (const fs::recursive_directory_iterator end; !error && it != end; it.increment(error)) {
            if (it->is_regular_file(error)) m_systemFiles.emplace(it->path().filename().string(), it->path().string());
        }
    }
}

std::string FontCatalog::pathForFont(const std::string& name) {
    loadTable();
    auto it = m_paths.find(name);
    if (it != m_paths.end()) return it->second;
    FileUtils& files = FileUtils::instance();
    if (name.find('.') != std::string::npos) {
        const bool absolute = !name.empty() && name[0] == '/';
        if (absolute && files.isFileExist(name)) return name;
        if (!absolute) {
            std::string found = files.resourceRoot() + "fonts/" + name;
            if (files.isFileExist(found)) return found;
        }
    }
    if (!m_warned[name]) {
        m_warned[name] = true;
        log("FONT", "no font named '%s'; using %s", name.c_str(), m_first.empty() ? "none" : m_first.c_str());
    }
    return m_first;
}

std::string FontCatalog::fallbackPath() {
    const std::vector<std::string> chain = fallbackPaths();
    return chain.empty() ? "" : chain.front();
}

std::vector<std::string> FontCatalog::fallbackPaths() {
    loadTable();
    std::vector<std::string> preferred, rest;
    for (const Fallback& f : m_fallbacks) {
        const bool forLanguage = std::find(f.languages.begin(), f.languages.end(), m_language) != f.languages.end();
        (forLanguage ? preferred : rest).push_back(f.path);
    }
    preferred.insert(preferred.end(), rest.begin(), rest.end());
    return preferred;
}

void FontCatalog::registerFont(const std::string& name, const std::string& fullPath) {
    loadTable();
    m_paths[name] = fullPath;
    if (m_first.empty()) m_first = fullPath;
}

void FontCatalog::setFallbackPath(const std::string& fullPath) {
    loadTable();
    m_fallbacks.clear();
    if (!fullPath.empty()) m_fallbacks.push_back({fullPath, {}});
}

void FontCatalog::setSystemFontDirs(std::vector<std::string> dirs) {
    m_systemDirs = std::move(dirs);
    m_systemIndexed = false;
    m_systemFiles.clear();
}

void FontCatalog::reset() {
    FontCatalog fresh;
    fresh.m_language = m_language;
    fresh.m_systemDirs = m_systemDirs;
    *this = std::move(fresh);
}

} // namespace engine
