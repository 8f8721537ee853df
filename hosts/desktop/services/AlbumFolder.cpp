#include "hosts/desktop/services/AlbumFolder.hpp"

#include "engine/base/Log.hpp"
#include "hosts/desktop/services/XdgPaths.hpp"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <unistd.h>
#include <vector>

namespace desktop {

namespace {

constexpr unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr int kMaxSameSecond = 1000;

bool readFile(const std::string& path, std::vector<char>& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

bool isPng(const std::vector<char>& data) {
    return data.size() > sizeof kPngSignature && std::memcmp(data.data(), kPngSignature, sizeof kPngSignature) == 0;
}

std::string stamp(std::time_t now) {
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

/// Creates a new file exclusively, so two saves can never pick the same name.
int createUnique(const std::string& folder, const std::string& stem, std::string& path) {
    for (int n = 1; n <= kMaxSameSecond; ++n) {
        path = folder + "/" + stem + (n == 1 ? "" : "-" + std::to_string(n)) + ".png";
        const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

bool writeAll(int fd, const std::vector<char>& data) {
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += std::size_t(n);
    }
    return true;
}

} // namespace

std::string AlbumFolder::saveCopy(const std::string& source, std::time_t now) const {
    std::vector<char> data;
    if (!readFile(source, data) || !isPng(data)) {
        engine::log("ALBUM", "cannot save '%s': not a readable PNG file", source.c_str());
        return "";
    }
    if (!makeDirectories(m_folder)) {
        engine::log("ALBUM", "cannot save '%s': no album folder '%s'", source.c_str(), m_folder.c_str());
        return "";
    }
    std::string path;
    const int fd = createUnique(m_folder, "tiny-clinic-" + stamp(now), path);
    if (fd < 0) {
        engine::log("ALBUM", "cannot save '%s' into '%s': %s", source.c_str(), m_folder.c_str(), std::strerror(errno));
        return "";
    }
    const bool written = writeAll(fd, data);
    if (close(fd) != 0 || !written) {
        unlink(path.c_str());
        engine::log("ALBUM", "cannot write '%s'", path.c_str());
        return "";
    }
    return path;
}

} // namespace desktop
