#include "engine/render/FontCatalog.hpp"

#include "engine/assets/FileUtils.hpp"
#include "engine/base/Log.hpp"

#include <sstream>

namespace engine {

namespace {

std::string trim(const std::string& text) {
    const std::size_t begin = text.find_first_not_of(" \t\r");
    if (begin == std::string::npos) return "";
    const std::size_t end = text.find_last_not_of(" \t\r");
    return text.substr(begin, end - begin + 1);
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
    if (!files.isFileExist(table)) return;
    const std::string dir = FileUtils::directoryOf(table);
    std::istringstream lines(files.getStringFromFile(table));
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == '#') continue;
        const std::size_t tab = line.find('\t');
        if (tab == std::string::npos) continue;
        const std::string name = trim(line.substr(0, tab));
        const std::string file = trim(line.substr(tab + 1));
        if (name.empty() || file.empty()) continue;
        const std::string path = dir + file;
        if (name == "fallback") {
            if (m_fallback.empty()) m_fallback = path;
            continue;
        }
        m_paths.emplace(name, path);
        if (m_first.empty()) m_first = path;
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
            const std::string found = files.resourceRoot() + "fonts/" + name;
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
    loadTable();
    return m_fallback;
}

void FontCatalog::registerFont(const std::string& name, const std::string& fullPath) {
    loadTable();
    m_paths[name] = fullPath;
    if (m_first.empty()) m_first = fullPath;
}

void FontCatalog::setFallbackPath(const std::string& fullPath) {
    loadTable();
    m_fallback = fullPath;
}

void FontCatalog::reset() { *this = FontCatalog(); }

} // namespace engine
