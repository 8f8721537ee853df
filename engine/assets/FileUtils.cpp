/*
 * Turns resource names into full paths of regular files, and reads and writes whole files. A
 * lookup goes through the search paths in order and then the root; within each folder the
 * language's variant comes before the plain name, and each of them is tried at every density
 * before the file outside the density folders. The density that matched travels with the path as
 * its scale. Root, search paths, density and language are state of one shared instance, so they
 * have to be set before the lookups that depend on them. A failed lookup gives an empty path and a
 * log line.
 */
#include "engine/assets/FileUtils.hpp"

#include "engine/base/BoundedFile.hpp"
#include "engine/base/Log.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace engine {

namespace {

// The prefix tests below depend on the closing slash: "/res/" does not match "/resources/a.png",
// while "/res" would. An empty string stays empty and does not become the file system's root.
std::string withSlash(std::string dir) {
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir;
}

// Absolute folders make every resolved path absolute, so a path handed back
// in (a texture cache resolving what it was given) resolves to itself.
std::string absoluteDir(const std::string& dir) {
    // The overload with an error code does not throw; if it fails, the folder is used as given.
    // Normalising works on the text alone: "./" in /srv/app becomes "/srv/app/".
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(dir, error);
    return withSlash(error ? dir : absolute.lexically_normal().string());
}

bool isAbsolute(const std::string& name) { return !name.empty() && name.front() == '/'; }

// A ".." component anywhere in a relative name could climb out of the
// resource root; such names are refused rather than normalised.
bool climbsOut(const std::string& name) {
    std::size_t start = 0;
    // Checks the name one component at a time, so "a/../b" is caught while "..a" and "a..b" pass.
    // After the last component start becomes size + 1, which ends the loop.
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        if (name.compare(start, end - start, "..") == 0 && end - start == 2) return true;
        start = end + 1;
    }
    return false;
}

// Switches halfway between the folders: 2.4 prefers 2x, 2.5 prefers 3x, and anything from 2.5 up
// stays at 3x.
int preferredDensity(float scale) {
    if (scale >= 2.5f) return 3;
    if (scale >= 1.5f) return 2;
    return 1;
}

// The preferred density first, then the others from the highest down.
std::vector<int> densityOrder(float scale) {
    // A scale of 2 gives 2, 3, 1 and a scale of 1 gives 1, 3, 2, so a sharper picture is preferred
    // to a coarser one when the exact density is absent.
    const int first = preferredDensity(scale);
    std::vector<int> order{first};
    for (int d = 3; d >= 1; --d) {
        if (d != first) order.push_back(d);
    }
    return order;
}

// The code becomes a folder name in findInBase, so only two or three lower-case letters pass;
// "pt-BR" or anything with a slash or a dot is refused.
bool isLanguageCode(const std::string& code) {
    if (code.size() < 2 || code.size() > 3) return false;
    for (char c : code) {
        if (c < 'a' || c > 'z') return false;
    }
    return true;
}

} // namespace

FileUtils& FileUtils::instance() {
    static FileUtils s_instance;
    return s_instance;
}

// An empty root means the working directory at the time of the call. Being stored as absolute, it
// does not move if the working directory changes later.
void FileUtils::setResourceRoot(const std::string& root) { m_root = absoluteDir(root.empty() ? "./" : root); }
const std::string& FileUtils::resourceRoot() const { return m_root; }

// The order given is the order of the search. Relative entries are stored as they are and joined
// to the root at each lookup, so a later change of root moves them too.
void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    m_searchPaths.clear();
    for (const std::string& path : paths) {
        if (!path.empty()) m_searchPaths.push_back(withSlash(path));
    }
}
const std::vector<std::string>& FileUtils::searchPaths() const { return m_searchPaths; }

// Zero, negative and NaN scales all fail the comparison and become 1.
void FileUtils::setContentScaleFactor(float scale) { m_contentScale = scale > 0.0f ? scale : 1.0f; }
float FileUtils::contentScaleFactor() const { return m_contentScale; }

std::string FileUtils::fullPathForFilename(const std::string& name) const { return resolve(name).path; }

// A full path inside <base>/<d>x/ keeps the density of that folder.
float FileUtils::densityOfPath(const std::string& fullPath) const {
    std::vector<std::string> bases;
    for (const std::string& search : m_searchPaths) bases.push_back(isAbsolute(search) ? search : m_root + search);
    bases.push_back(m_root);
    for (const std::string& base : bases) {
        for (int density = 1; density <= 3; ++density) {
            // Recovers the scale from the text of the path: with root "/res/", "/res/2x/a.png"
            // gives 2. A path outside the density folders gives 1.
            if (fullPath.rfind(base + std::to_string(density) + "x/", 0) == 0) return static_cast<float>(density);
        }
    }
    return 1.0f;
}

void FileUtils::setLanguageVariant(const std::string& language) {
    if (!language.empty() && !isLanguageCode(language)) {
        log("FILE", "language variant '%s' refused: not a two- or three-letter code", language.c_str());
        // A refused code also drops the language set before, so lookups go back to the plain
        // files.
        m_language.clear();
        return;
    }
    m_language = language;
}
const std::string& FileUtils::languageVariant() const { return m_language; }

// The language's variant wins over a sharper density of the plain file: a
// picture in the wrong language is worse than a slightly soft one.
std::string FileUtils::findInBase(const std::string& base, const std::string& name, float* scale) const {
    // For language "de" at scale 3, "a.png" is tried as 3x/, 2x/ and 1x/l10n/de/a.png, then
    // l10n/de/a.png, and only then by its plain name in the same order.
    if (!m_language.empty()) {
        std::string found = findAtSomeDensity(base, "l10n/" + m_language + "/" + name, scale);
        if (!found.empty()) return found;
    }
    return findAtSomeDensity(base, name, scale);
}

std::string FileUtils::findAtSomeDensity(const std::string& base, const std::string& name, float* scale) const {
    for (int density : densityOrder(m_contentScale)) {
        std::string candidate = base + std::to_string(density) + "x/" + name;
        if (isFileExist(candidate)) {
            *scale = static_cast<float>(density);
            return candidate;
        }
    }
    *scale = 1.0f;
    // The file outside the density folders is the last choice and counts as scale 1, the value
    // also left when nothing is found.
    const std::string plain = base + name;
    return isFileExist(plain) ? plain : std::string();
}

FileUtils::Resolved FileUtils::resolve(const std::string& name) const {
    Resolved found;
    if (name.empty()) {
        reportMissing(name, "empty name");
        return found;
    }
    if (isAbsolute(name)) {
        // The '..' test is needed besides the folder test, which compares text only: "/res/../x"
        // begins with "/res/" and would pass it. An absolute name is taken as it is, without a
        // search for a variant or another density.
        if (climbsOut(name) || !isInsideResourceFolders(name))
            reportMissing(name, "refused: an absolute path outside the resource folders");
        else if (!isFileExist(name)) reportMissing(name, "no such file");
        else found = Resolved{name, densityOfPath(name)};
        return found;
    }
    if (climbsOut(name)) {
        reportMissing(name, "refused: '..' would leave the resource folders");
        return found;
    }
    // The first folder with any match wins, even if a later one holds a better density or the
    // language's variant.
    for (const std::string& search : m_searchPaths) {
        const std::string base = isAbsolute(search) ? search : m_root + search;
        found.path = findInBase(base, name, &found.scale);
        if (!found.path.empty()) return found;
    }
    found.path = findInBase(m_root, name, &found.scale);
    if (found.path.empty()) {
        // Looked into only after every folder has failed, so successful lookups do not pay for the
        // extra stat calls.
        const std::string refused = refusedCandidate(name);
        reportMissing(name, refused.empty() ? "not found" : refused.c_str());
    }
    return found;
}

// Something of that name that is not a regular file (a FIFO, a device, a
// folder) is passed over like a missing file; the log line says what it was.
std::string FileUtils::refusedCandidate(const std::string& name) const {
    std::vector<std::string> bases;
    for (const std::string& search : m_searchPaths) bases.push_back(isAbsolute(search) ? search : m_root + search);
    bases.push_back(m_root);
    for (const std::string& base : bases) {
        for (int density : densityOrder(m_contentScale)) {
            for (const std::string& candidate : {base + std::to_string(density) + "x/" + name, base + name}) {
                struct stat info {};
                // Passes over what does not exist and what is a regular file, leaving only things
                // of another type to be named in the message.
                if (::stat(candidate.c_str(), &info) != 0 || S_ISREG(info.st_mode)) continue;
                // Read as the file it is, the bounded read names what stands there.
                const BoundedFile probe = BoundedFile::read(candidate, FileKind{"probe", 0});
                return "refused: '" + candidate + "' is " + probe.reason() + "; treated as missing";
            }
        }
    }
    return "";
}

// A test of the text alone, without touching the disk. It holds only for a path without '..',
// which resolve checks first.
bool FileUtils::isInsideResourceFolders(const std::string& path) const {
    if (path.rfind(m_root, 0) == 0) return true;
    for (const std::string& search : m_searchPaths) {
        const std::string base = withSlash(isAbsolute(search) ? search : m_root + search);
        if (path.rfind(base, 0) == 0) return true;
    }
    return false;
}

// Applies the rules resolve has for relative names without looking for the file, so true does not
// mean that it exists.
bool FileUtils::isPlainResourceName(const std::string& name) {
    return !name.empty() && !isAbsolute(name) && !climbsOut(name);
}

void FileUtils::reportMissing(const std::string& name, const char* why) const {
    log("FILE", "'%s' %s (resource root '%s')", name.c_str(), why, m_root.c_str());
    // The failure is logged in either case; the handler is called only if it is set and
    // notification is switched on.
    if (m_popupNotify && m_popupHandler) m_popupHandler(name);
}

bool FileUtils::isFileExist(const std::string& fullPath) const {
    struct stat info {};
    // stat follows symbolic links, so a link to a regular file counts as one, while a folder, FIFO
    // or device does not.
    return !fullPath.empty() && ::stat(fullPath.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::vector<std::uint8_t> FileUtils::getDataFromFile(const std::string& fullPath, const FileKind& kind) const {
    const std::string text = getStringFromFile(fullPath, kind);
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

// A failed read and an empty file both give an empty string; a caller that has to tell them apart
// needs readFile and its result.
std::string FileUtils::getStringFromFile(const std::string& fullPath, const FileKind& kind) const {
    std::string text;
    readFile(fullPath, kind, text);
    return text;
}

bool FileUtils::readFile(const std::string& fullPath, const FileKind& kind, std::string& out) const {
    BoundedFile file = BoundedFile::read(fullPath, kind);
    // The output is replaced even when the read fails, so the caller's earlier contents are not
    // kept.
    out = file.takeBytes();
    if (file.ok()) return true;
    if (file.status() == BoundedFile::Status::Refused) log("FILE", "%s; treated as missing", file.problem().c_str());
    else log("FILE", "cannot read '%s': %s", fullPath.c_str(), fullPath.empty() ? "no path" : file.reason().c_str());
    return false;
}

// The bytes go to a sibling temporary file that replaces the target only once
// it is complete and on disk, so a crash mid-write leaves the old file intact.
bool FileUtils::writeDataToFile(const std::vector<std::uint8_t>& data, const std::string& fullPath) const {
    std::string error;
    if (writeFileAtomically(data, fullPath, error)) return true;
    log("FILE", "cannot write '%s': %s", fullPath.c_str(), error.c_str());
    return false;
}

bool FileUtils::writeFileAtomically(const std::vector<std::uint8_t>& data, const std::string& fullPath,
                                    std::string& error) {
    // The temporary file stands beside the target so that both are on the same file system, where
    // rename replaces the target in one step. A reader sees either the old file or the new one.
    const std::string temp = fullPath + ".tmp";
    std::FILE* file = fullPath.empty() ? nullptr : std::fopen(temp.c_str(), "wb");
    if (!file) {
        error = fullPath.empty() ? "no path" : std::strerror(errno);
        return false;
    }
    // An empty vector may have a null data pointer, so the write is skipped and an empty file
    // results.
    bool ok = data.empty() || std::fwrite(data.data(), 1, data.size(), file) == data.size();
    // Each call stands to the left of "&& ok" so that it runs even after an earlier failure;
    // fclose in particular must run to release the handle. The order matters as well: fflush hands
    // the bytes to the kernel, and fsync then puts them on disk.
    ok = std::fflush(file) == 0 && ok;
    ok = ::fsync(fileno(file)) == 0 && ok;
    ok = std::fclose(file) == 0 && ok;
    if (ok && std::rename(temp.c_str(), fullPath.c_str()) == 0) return true;
    error = std::strerror(errno);
    std::remove(temp.c_str());
    return false;
}

std::string FileUtils::getWritablePath() const {
    std::string path = m_writablePath;
    // Without a path set, the folder is "writable/" under the working directory, worked out anew
    // on each call.
    if (path.empty()) {
        std::error_code error;
        path = withSlash(std::filesystem::current_path(error).string()) + "writable/";
    }
    std::error_code error;
    // Created on each call if absent. A failure is only logged and the path is returned all the
    // same, so the error shows up again when something is written there.
    std::filesystem::create_directories(path, error);
    if (error) log("FILE", "cannot create the writable directory '%s': %s", path.c_str(), error.message().c_str());
    return path;
}

// An empty path restores the default of getWritablePath.
void FileUtils::setWritablePath(const std::string& path) { m_writablePath = path.empty() ? "" : absoluteDir(path); }

void FileUtils::setPopupNotify(bool notify) { m_popupNotify = notify; }
bool FileUtils::isPopupNotify() const { return m_popupNotify; }
void FileUtils::setPopupHandler(PopupHandler handler) { m_popupHandler = std::move(handler); }

std::string FileUtils::directoryOf(const std::string& fullPath) {
    const std::size_t slash = fullPath.rfind('/');
    // Keeps the closing slash so that a file name can be appended directly: "a/b.png" gives "a/",
    // and "b.png" gives an empty string.
    return slash == std::string::npos ? std::string() : fullPath.substr(0, slash + 1);
}

} // namespace engine
