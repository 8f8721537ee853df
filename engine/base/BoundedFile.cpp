#include "engine/base/BoundedFile.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace engine {

namespace {

const char* typeOf(mode_t mode) {
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISDIR(mode)) return "a directory";
    if (S_ISSOCK(mode)) return "a socket";
    return "an unknown kind of file";
}

std::string notRegular(mode_t mode) { return std::string(typeOf(mode)) + ", not a regular file"; }

std::string sizeText(double bytes) {
    char text[32];
    if (bytes >= 1 << 20) std::snprintf(text, sizeof text, "%.0f MB", bytes / (1 << 20));
    else if (bytes >= 1 << 10) std::snprintf(text, sizeof text, "%.0f KB", bytes / (1 << 10));
    else std::snprintf(text, sizeof text, "%.0f bytes", bytes);
    return text;
}

std::string tooLarge(const FileKind& kind) {
    return "more than the " + sizeText(double(kind.maxBytes)) + " a " + kind.name + " may have";
}


class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor() {
        if (m_fd >= 0) ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

// Reads at most limit + 1 bytes: one byte more tells a file that grew past the limit.
bool readUpTo(int fd, std::size_t limit, std::string& out, int& error) {
    char buffer[65536];
    while (out.size() <= limit) {
        const std::size_t want = std::min(sizeof buffer, limit + 1 - out.size());
        const ssize_t got = ::read(fd, buffer, want);
        if (got == 0) return true;
        if (got < 0) {
            if (errno == EINTR) continue;
            error = errno;
            return false;
        }
        out.append(buffer, std::size_t(got));
    }
    return true;
}

} // namespace

BoundedFile BoundedFile::read(const std::string& path, const FileKind& kind) {
    // A pipe where one is allowed is opened as a shell opens it, waiting for
    // its writer; anything else without blocking, so opening a FIFO nobody
    // writes returns at once and is refused by what it is.
    struct stat before {};
    const bool pipe = kind.pipeAllowed && ::stat(path.c_str(), &before) == 0 && S_ISFIFO(before.st_mode);
    Descriptor fd(path.empty() ? -1 : ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | (pipe ? 0 : O_NONBLOCK)));
    if (fd.get() < 0) {
        const int error = path.empty() ? ENOENT : errno;
        if (error == ENOENT || error == ENOTDIR) return BoundedFile(path, Status::Missing, "no such file");
        // What open() will not hand out (a socket) is still refused by its type.
        struct stat info {};
        if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode))
            return BoundedFile(path, Status::Refused, notRegular(info.st_mode));
        return BoundedFile(path, Status::Failed, std::strerror(error));
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) return BoundedFile(path, Status::Failed, std::strerror(errno));
    if (S_ISFIFO(info.st_mode) && pipe) {
        // Read until the writer closes it, as a shell would.
    } else if (!S_ISREG(info.st_mode)) {
        return BoundedFile(path, Status::Refused, notRegular(info.st_mode));
    } else if (std::uintmax_t(info.st_size) > kind.maxBytes) {
        return BoundedFile(path, Status::Refused, std::to_string(info.st_size) + " bytes, " + tooLarge(kind));
    } else {
        ::fcntl(fd.get(), F_SETFL, ::fcntl(fd.get(), F_GETFL) & ~O_NONBLOCK);
    }
    BoundedFile result(path, Status::Read, "");
    int error = 0;
    if (!readUpTo(fd.get(), kind.maxBytes, result.m_bytes, error))
        return BoundedFile(path, Status::Failed, std::strerror(error));
    if (result.m_bytes.size() > kind.maxBytes)
        return BoundedFile(path, Status::Refused, tooLarge(kind));
    return result;
}

std::string BoundedFile::moveAside(const std::string& path, std::string& error) {
    for (int n = 1; n <= 100; ++n) {
        std::string aside = path + (n == 1 ? ".broken" : ".broken-" + std::to_string(n));
        struct stat info {};
        if (::lstat(aside.c_str(), &info) == 0) continue;
        if (::rename(path.c_str(), aside.c_str()) == 0) return aside;
        error = std::strerror(errno);
        return "";
    }
    error = "every name up to .broken-100 is taken";
    return "";
}

std::string BoundedFile::problem() const {
    switch (m_status) {
    case Status::Read: return "";
    case Status::Refused: return "'" + m_path + "' is refused: " + m_reason;
    default: return "cannot read '" + m_path + "': " + m_reason;
    }
}

} // namespace engine
