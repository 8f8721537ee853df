#pragma once
// PngFileWriter: encodes pictures as PNG and writes them to files on a worker thread.

#include "engine/render/Image.hpp"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

/// One worker thread that takes pictures already read back on the GL thread,
/// encodes each as PNG and writes it atomically (temporary name, sync,
/// rename), in the order they were queued: a second picture waits behind the
/// first. The worker touches only the image it was given and the file; it
/// never logs and never calls the engine, so the GL thread keeps every engine
/// object to itself. Each job's `done` runs on the worker thread once the file
/// is complete (or the write failed); post its work to the GL thread from there.
class PngFileWriter {
public:
    /// Called on the worker thread: whether the file was written, and why not.
    using Done = std::function<void(bool written, const std::string& error)>;

    /// The process-wide writer; its thread starts with the first job.
    static PngFileWriter& instance();

    PngFileWriter() = default;
    /// Finishes every queued job, then stops the thread.
    ~PngFileWriter();
    PngFileWriter(const PngFileWriter&) = delete;
    PngFileWriter& operator=(const PngFileWriter&) = delete;

    /// Queues `image` for `fullPath`, RGBA when `withAlpha`, else RGB.
    void write(Image image, std::string fullPath, bool withAlpha, Done done);
    /// Blocks until every job queued so far is finished (shutdown, tests).
    void waitUntilIdle();
    /// Jobs queued or running now.
    std::size_t pending() const;

private:
    struct Job {
        Image image;
        std::string path;
        bool withAlpha = false;
        Done done;
    };

    void run();

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<Job> m_jobs;
    std::size_t m_running = 0;
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace engine
