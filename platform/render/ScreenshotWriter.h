#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/render/PixelTexture.h"

namespace platform {

// Encodes frames as PNG and writes them on a worker thread, so a screenshot costs
// the frame only its read-back. Each file replaces its target whole (temporary
// file and rename); missing folders are created. Failures are logged.
class ScreenshotWriter {
public:
    ScreenshotWriter() = default;
    // Waits for the writes still pending.
    ~ScreenshotWriter();
    ScreenshotWriter(const ScreenshotWriter&) = delete;
    ScreenshotWriter& operator=(const ScreenshotWriter&) = delete;

    void Write(std::filesystem::path file, std::shared_ptr<const PixelTexture> pixels);
    // Returns once every file handed in so far is written (or failed).
    void Flush();

private:
    struct Job {
        std::filesystem::path file;
        std::shared_ptr<const PixelTexture> pixels;
    };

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
