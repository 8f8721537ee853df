#include "hosts/desktop/services/XdgPaths.hpp"

#include "hosts/desktop/services/Spawn.hpp"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace desktop {

namespace {

bool isAbsolute(const std::string& path) { return !path.empty() && path[0] == '/'; }

std::string withoutTrailingSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

std::string home(const Environment& env) {
    const std::string value = env.get("HOME");
    return isAbsolute(value) ? withoutTrailingSlashes(value) : std::string("/tmp");
}

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

} // namespace

std::string Environment::get(const std::string& name) const {
    const char* value = std::getenv(name.c_str());
    return value ? value : "";
}

std::string defaultDataDir(const Environment& env) {
    const std::string xdg = env.get("XDG_DATA_HOME");
    const std::string base = isAbsolute(xdg) ? withoutTrailingSlashes(xdg) : home(env) + "/.local/share";
    return base + "/tiny-clinic/";
}

std::string picturesDir(const Environment& env, bool askXdgUserDir) {
    const std::string fromEnv = env.get("XDG_PICTURES_DIR");
    if (isAbsolute(fromEnv)) return withoutTrailingSlashes(fromEnv);
    if (askXdgUserDir) {
        if (auto answer = runAndCapture({"xdg-user-dir", "PICTURES"})) {
            const std::string dir = withoutTrailingSlashes(trimmed(*answer));
            if (isAbsolute(dir) && dir != home(env)) return dir;
        }
    }
    return home(env) + "/Pictures";
}

std::string albumDir(const Environment& env, bool askXdgUserDir) {
    return picturesDir(env, askXdgUserDir) + "/Tiny Clinic";
}

bool makeDirectories(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    return std::filesystem::is_directory(path, error);
}

} // namespace desktop
