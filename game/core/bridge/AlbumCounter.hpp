#pragma once
// AlbumCounter: the album counter ("CAKE_PICTURE") and the album file name it gives, never one of a saved picture.

#include <string>

/// The counter holds how many pictures the platform reported saved; the next
/// album file is named by it ("0.png", "1.png", ...). A name whose file is
/// already in the writable directory belongs to a saved picture and is
/// skipped for the next free number, except the file still waiting for its
/// report (a failed or unanswered save is written again under the same name).
/// GL thread only.
class AlbumCounter {
  public:
    /// The user defaults key.
    static constexpr const char* kKey = "CAKE_PICTURE";

    /// File name (no directory) of the next album picture; remembered as the
    /// one waiting for its report. A stored value that is not a count (not a
    /// number, negative, out of range) is logged once and counting starts at 0.
    static std::string nextFileName();
    /// A successful save report: the counter moves past the waiting picture
    /// (past the counted one when none waits), at most to INT_MAX. No flush.
    static void recordSaved();
    /// Forgets the waiting picture (a fresh start; tests).
    static void forgetWaiting();

  private:
    static long long storedCount();
};
