#include "platform/render/ScreenshotWriter.h"

#ifdef __linux__
#include <pthread.h>
#include <sched.h>
#endif

#include "platform/render/ImageCodec.h"
#include "platform/render/SdlPixels.h"
#include "platform/services/Files.h"
#include "platform/services/Log.h"

namespace platform {

namespace {

// Encoding a picture takes tens of milliseconds: the writer must not take the core from the frame
// that woke it, which then waits on the scheduler however little work is left in it. A batch thread
// does not preempt on waking, yet keeps its share of the processor, so pictures are not late.
void YieldToTheFrame() {
#ifdef __linux__
    const sched_param batch{};
    pthread_setschedparam(pthread_self(), SCHED_BATCH, &batch);
#endif
}

}  // namespace

ScreenshotWriter::~ScreenshotWriter() {
    {
        const std::lock_guard<std::mutex> hold(lock_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void ScreenshotWriter::Write(std::filesystem::path file, std::shared_ptr<const ScreenFrame> frame) {
    // Callers build paths from parts ("screenshot/" + "/" + name): tidy the doubled separators.
    Push({std::move(file).lexically_normal(), std::move(frame), {}});
}

void ScreenshotWriter::Post(std::function<void()> task) {
    Push({{}, nullptr, std::move(task)});
}

void ScreenshotWriter::Push(Job job) {
    {
        const std::lock_guard<std::mutex> hold(lock_);
        if (!worker_.joinable()) {
            sdl::EnsureImageCodecs();
            worker_ = std::thread([this] { Run(); });
        }
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void ScreenshotWriter::Flush() {
    std::unique_lock<std::mutex> hold(lock_);
    idle_.wait(hold, [this] { return jobs_.empty() && !busy_; });
}

void ScreenshotWriter::Run() {
    YieldToTheFrame();
    std::unique_lock<std::mutex> hold(lock_);
    while (true) {
        wake_.wait(hold, [this] { return stopping_ || !jobs_.empty(); });
        // Pending files are still written when stopping: the program's last screenshots matter.
        if (jobs_.empty()) return;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        busy_ = true;
        hold.unlock();
        if (job.task) {
            job.task();
        } else {
            WriteOne(job);
        }
        // Let go of the frame before saying so: whoever waits for the writer may want it back.
        job = {};
        hold.lock();
        busy_ = false;
        if (jobs_.empty()) idle_.notify_all();
    }
}

void ScreenshotWriter::WriteOne(const Job& job) {
    const std::shared_ptr<PixelTexture> pixels = job.frame ? ToOpaqueRgba(*job.frame) : nullptr;
    const auto png = pixels ? EncodePng(*pixels) : std::nullopt;
    if (!png) {
        LogError("screenshot " + job.file.string() + " cannot be encoded");
        return;
    }
    if (job.file.has_parent_path() && !CreateFolder(job.file.parent_path())) return;
    if (WriteFileAtomic(job.file, *png)) LogInfo("screenshot written: " + job.file.string());
}

}  // namespace platform
