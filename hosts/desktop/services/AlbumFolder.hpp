#pragma once
// AlbumFolder: the desktop photo album, a folder that receives copies of saved pictures.

#include <ctime>
#include <string>

namespace desktop {

/// Copies PNG files into one folder under names that never overwrite an
/// earlier picture: "tiny-clinic-YYYYMMDD-HHMMSS.png", then "...-2.png",
/// "...-3.png" for more pictures within the same second.
class AlbumFolder {
public:
    /// `folder` is created on the first save when missing.
    explicit AlbumFolder(std::string folder) : m_folder(std::move(folder)) {}

    /// Copies the PNG at `source` into the folder; returns the new file's path,
    /// or "" with one "ALBUM:" log line (missing folder, unreadable source, a
    /// file that is not a PNG, a failed write; nothing partial is left behind).
    /// `now` names the copy (local time).
    std::string saveCopy(const std::string& source, std::time_t now) const;
    /// Same, named by the current time.
    std::string saveCopy(const std::string& source) const { return saveCopy(source, std::time(nullptr)); }

    const std::string& folder() const { return m_folder; }

private:
    std::string m_folder;
};

} // namespace desktop
