#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/render/ScreenFrame.h"

namespace platform {

// Converts frames to RGBA, encodes them as PNG and writes them on a worker thread, so a
// screenshot costs the frame only its read-back. Each file replaces its target whole
// (temporary file and rename); missing folders are created. Failures are logged. Work
// posted runs on the same thread in the order handed in, after the files before it.
class ScreenshotWriter {
public:
    ScreenshotWriter() = default;
    // Waits for the writes still pending.
    ~ScreenshotWriter();
    ScreenshotWriter(const ScreenshotWriter&) = delete;
    ScreenshotWriter& operator=(const ScreenshotWriter&) = delete;

    void Write(std::filesystem::path file, std::shared_ptr<const ScreenFrame> frame);
    // Runs `task` on the worker once everything handed in before it is done.
    void Post(std::function<void()> task);
    // Returns once every file and task handed in so far is done (or failed).
    void Flush();

private:
    // A file to write from `frame`, or else `task` to run.
    struct Job {
        std::filesystem::path file;
        std::shared_ptr<const ScreenFrame> frame;
        std::function<void()> task;
    };

    void Push(Job job);
    void Run();
    static void WriteOne(const Job& job);

    std::mutex lock_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> jobs_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace platform
