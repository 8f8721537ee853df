/*
 * Hands pictures from the calling thread to one lazily started worker that encodes and saves them.
 * write() appends a job under m_mutex and wakes run(), which takes jobs from the front and works
 * on them unlocked. The queue length plus m_running is the unfinished work that pending() reports
 * and waitUntilIdle() waits on.
 */
#include "engine/render/PngFileWriter.hpp"

#include "engine/render/BackgroundPriority.hpp"

#include "engine/assets/FileUtils.hpp"

namespace engine {

PngFileWriter& PngFileWriter::instance() {
    static PngFileWriter s_writer;
    return s_writer;
}

PngFileWriter::~PngFileWriter() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable()) m_thread.join();
}

void PngFileWriter::write(Image image, std::string fullPath, bool withAlpha, Done done) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_jobs.push_back(Job{std::move(image), std::move(fullPath), withAlpha, std::move(done)});
        if (!m_thread.joinable()) m_thread = std::thread([this] { run(); });
    }
    m_wake.notify_one();
}

void PngFileWriter::waitUntilIdle() {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_idle.wait(lock, [this] { return m_jobs.empty() && m_running == 0; });
}

std::size_t PngFileWriter::pending() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_jobs.size() + m_running;
}

// Queued jobs are finished even when stopping: a picture the child asked for
// is never dropped half way.
void PngFileWriter::run() {
    detail::lowerThisThreadsPriority();
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
        // The queue is empty here only while stopping, so the thread leaves after the backlog is
        // done, not as soon as m_stopping is set.
        if (m_jobs.empty()) return;
        Job job = std::move(m_jobs.front());
        m_jobs.pop_front();
        ++m_running;
        lock.unlock();
        std::string error;
        const std::vector<std::uint8_t> png = job.image.encodePngQuietly(job.withAlpha, error);
        const bool written = !png.empty() && FileUtils::writeFileAtomically(png, job.path, error);
        // Called unlocked, so the callback may queue another job; m_running still counts this one,
        // so waitUntilIdle() called from here would never return.
        if (job.done) job.done(written, error);
        lock.lock();
        --m_running;
        if (m_jobs.empty() && m_running == 0) m_idle.notify_all();
    }
}

} // namespace engine
