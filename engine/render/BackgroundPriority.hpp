#pragma once
// lowerThisThreadsPriority: how the engine's worker threads step aside for the frame.

namespace engine::detail {

/// Lowers the calling thread's scheduling priority (nice 10 on Linux, nothing
/// elsewhere). Background work must not take the CPU from the frame: on a
/// software renderer the GL driver's own threads need every core while drawing.
void lowerThisThreadsPriority();

} // namespace engine::detail
