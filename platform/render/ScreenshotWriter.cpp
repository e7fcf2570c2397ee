#include "platform/render/ScreenshotWriter.h"

#include "platform/render/ImageCodec.h"
#include "platform/render/SdlPixels.h"
#include "platform/services/Files.h"
#include "platform/services/Log.h"

namespace platform {

ScreenshotWriter::~ScreenshotWriter() {
    {
        const std::lock_guard<std::mutex> hold(lock_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void ScreenshotWriter::Write(std::filesystem::path file, std::shared_ptr<const PixelTexture> pixels) {
    {
        const std::lock_guard<std::mutex> hold(lock_);
        if (!worker_.joinable()) {
            sdl::EnsureImageCodecs();
            worker_ = std::thread([this] { Run(); });
        }
        // Callers build paths from parts ("screenshot/" + "/" + name): tidy the doubled separators.
        jobs_.push_back({std::move(file).lexically_normal(), std::move(pixels)});
    }
    wake_.notify_one();
}

void ScreenshotWriter::Flush() {
    std::unique_lock<std::mutex> hold(lock_);
    idle_.wait(hold, [this] { return jobs_.empty() && !busy_; });
}

void ScreenshotWriter::Run() {
    std::unique_lock<std::mutex> hold(lock_);
    while (true) {
        wake_.wait(hold, [this] { return stopping_ || !jobs_.empty(); });
        // Pending files are still written when stopping: the program's last screenshots matter.
        if (jobs_.empty()) return;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        busy_ = true;
        hold.unlock();
        WriteOne(job);
        hold.lock();
        busy_ = false;
        if (jobs_.empty()) idle_.notify_all();
    }
}

void ScreenshotWriter::WriteOne(const Job& job) {
    const auto png = job.pixels ? EncodePng(*job.pixels) : std::nullopt;
    if (!png) {
        LogError("screenshot " + job.file.string() + " cannot be encoded");
        return;
    }
    if (job.file.has_parent_path() && !CreateFolder(job.file.parent_path())) return;
    if (WriteFileAtomic(job.file, *png)) LogInfo("screenshot written: " + job.file.string());
}

}  // namespace platform
