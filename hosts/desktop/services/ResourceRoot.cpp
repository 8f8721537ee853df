#include "hosts/desktop/services/ResourceRoot.hpp"

#include <filesystem>
#include <system_error>

namespace desktop {

namespace fs = std::filesystem;

#ifndef CLINIC_INSTALLED_RESOURCES
// The install's resource folder relative to its bin folder (CMake passes the
// one its GNUInstallDirs layout gives).
#define CLINIC_INSTALLED_RESOURCES "../share/tiny-clinic/resources"
#endif

std::vector<std::string> resourceRootCandidates(const std::string& executable) {
    const fs::path dir = fs::path(executable).parent_path();
    return {(dir / ".." / ".." / "resources" / "root").lexically_normal().string(),
            (dir / CLINIC_INSTALLED_RESOURCES).lexically_normal().string()};
}

std::string findResourceRoot(const std::string& executable) {
    std::error_code error;
    for (const std::string& candidate : resourceRootCandidates(executable)) {
        if (fs::is_regular_file(fs::path(candidate) / "en.txt", error)) {
            return candidate.back() == '/' ? candidate : candidate + "/";
        }
    }
    return "";
}

std::string executablePath() {
    std::error_code error;
    const fs::path path = fs::read_symlink("/proc/self/exe", error);
    return error ? std::string() : path.string();
}

} // namespace desktop
