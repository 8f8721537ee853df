#include "game/core/bridge/GlThreadQueue.hpp"

#include <utility>

GlThreadQueue& GlThreadQueue::instance() {
    static GlThreadQueue s_queue;
    return s_queue;
}

void GlThreadQueue::post(std::function<void()> task) {
    if (!task)
        return;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_tasks.push_back(std::move(task));
}

std::size_t GlThreadQueue::drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        batch.swap(m_tasks);
    }
    // Run outside the lock so a task may post again without deadlocking.
    for (auto& task : batch)
        task();
    return batch.size();
}

std::size_t GlThreadQueue::pending() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_tasks.size();
}
