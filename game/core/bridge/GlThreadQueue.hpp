#pragma once
// GlThreadQueue: carries work from platform threads onto the GL thread.

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

/// The one thread-safe spot of the game. A platform callback that may arrive
/// on any thread (the album report) posts its work here; the host's frame
/// entry drains it on the GL thread before the frame, so game state and the
/// user defaults store are only ever touched from that thread.
class GlThreadQueue {
  public:
    /// The process-wide queue.
    static GlThreadQueue& instance();

    /// Queues `task`; callable from any thread. Empty tasks are dropped.
    void post(std::function<void()> task);
    /// Runs, in posting order, every task queued before this call; tasks posted
    /// while draining wait for the next drain. GL thread only. Returns the count run.
    std::size_t drain();
    /// Tasks waiting now.
    std::size_t pending() const;

  private:
    mutable std::mutex m_mutex;
    std::vector<std::function<void()>> m_tasks;
};
