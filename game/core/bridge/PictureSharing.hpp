#pragma once
// PictureSharing: album and e-mail hand-over to the platform, and the album save report.

#include <functional>
#include <string>

/// Stateless wrapper over the installed PlatformBridge; no-ops without one.
class PictureSharing {
  public:
    /// The user defaults key of the album counter: pictures saved so far (0 when absent).
    static constexpr const char* kAlbumCounterKey = "CAKE_PICTURE";

    /// Hands the PNG at `path` (absolute) to the photo album. The counter is not
    /// touched here: the platform's later pictureDidSave report advances it.
    static void saveToAlbumWithFile(const std::string& path);
    /// Opens the mail composer with the PNG at `path` (absolute) attached.
    static void shareByEmailWithFile(const std::string& path);
    /// The platform's album report, on the GL thread: nonzero moves the counter
    /// past the picture handed over (AlbumCounter) and flushes the store; zero
    /// leaves it. Logs either way.
    static void pictureDidSave(int saved);

    /// How the game answers a save: told every album report, after the
    /// counter moved, whether the picture is in the album and the path last
    /// handed over (empty when none was).
    using SaveAnswer = std::function<void(bool saved, const std::string& path)>;
    /// Installs the answer (empty: none, the default) and returns the previous one.
    static SaveAnswer setSaveAnswer(SaveAnswer answer);
};
