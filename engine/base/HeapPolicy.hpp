#pragma once
// HeapPolicy: how the C allocator gives big freed blocks back to the system.

namespace engine {

/// Pictures, decoded rows and (under a software GL) textures are blocks of
/// megabytes that come and go with every scene. glibc's allocator raises its
/// mmap threshold after the first such block is freed, so later ones land in
/// the heap, where freed ones sit between live ones and stay resident: a
/// play-through at 1152x1920 kept about 70 MB that no texture used. Both
/// calls do nothing where the allocator is not glibc's (Android's returns
/// big blocks by itself).
class HeapPolicy {
public:
    /// Blocks from this size up get pages of their own, returned when freed.
    static constexpr int kOwnPagesFromBytes = 256 * 1024;

    /// Fixes the threshold at kOwnPagesFromBytes; once, before the first scene.
    static void keepBigBlocksApart();
    /// Returns the free pages inside the heap to the system; worth its few
    /// milliseconds only after a scene's pictures were let go.
    static void returnFreePages();
};

} // namespace engine
