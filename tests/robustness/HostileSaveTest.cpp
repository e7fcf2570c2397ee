#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "platform/services/Files.h"
#include "platform/services/Log.h"
#include "src/core/PersisterFile.h"
#include "support/ScopedSetting.h"
#include "tests/download/DownloadWorld.h"

// What can sit at the path of a saved file when the game starts, besides a damaged file
// (tests/core/JsonDataSerializerTest.cpp) and a cut-short save (PtdSaveCrashTest.cpp): a FIFO,
// which used to hold the start forever, a folder, links to those and to a device, a file far
// too big to be a save, and one nested too deeply to read. Each is set aside as NAME.bad with
// one error line naming it, a fresh record takes its place, and the start goes on.
namespace quorvane::zipdownloader::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Opens the FIFO's other end if the game still waits on it after a while, so a reader that
// blocks fails the test instead of hanging it.
class FifoWatchdog {
public:
    explicit FifoWatchdog(fs::path fifo) : fifo_(std::move(fifo)), thread_([this] { Watch(); }) {}
    ~FifoWatchdog() {
        {
            const std::lock_guard lock(mutex_);
            done_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    FifoWatchdog(const FifoWatchdog&) = delete;
    FifoWatchdog& operator=(const FifoWatchdog&) = delete;

    bool Fired() const { return fired_; }

private:
    void Watch() {
        std::unique_lock lock(mutex_);
        if (wake_.wait_for(lock, 10s, [this] { return done_; })) return;
        fired_ = true;
        const int fd = ::open(fifo_.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) ::close(fd);
    }

    fs::path fifo_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    std::atomic<bool> fired_{false};
    std::thread thread_;
};

struct HostileSave {
    const char* name;
    const char* file;  // in the data folder
    // Puts the hostile thing at the path; answers the FIFO a reader could hang on, if any.
    std::function<fs::path(const fs::path& path, const fs::path& folder)> prepare;
    const char* blame;  // what the error line says about it
};

void PrintTo(const HostileSave& save, std::ostream* out) {
    *out << save.name;
}

fs::path Fifo(const fs::path& path, const fs::path&) {
    EXPECT_EQ(::mkfifo(path.c_str(), 0644), 0);
    return path;
}

fs::path LinkToFifo(const fs::path& path, const fs::path& folder) {
    const fs::path fifo = folder / "elsewhere.fifo";
    EXPECT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    fs::create_symlink(fifo, path);
    return fifo;
}

fs::path Folder(const fs::path& path, const fs::path&) {
    fs::create_directories(path / "inside");
    return {};
}

fs::path LinkToDevice(const fs::path& path, const fs::path&) {
    fs::create_symlink("/dev/zero", path);
    return {};
}

// Sparse: the size is what counts, and it costs no disk.
fs::path Oversized(const fs::path& path, const fs::path&) {
    platform::test::WriteText(path, R"({"m_language":")");
    fs::resize_file(path, (std::uintmax_t{32} << 20) + 1);
    return {};
}

fs::path Deep(const fs::path& path, const fs::path&) {
    platform::test::WriteText(path, R"({"m_zipVersion":)" + std::string(100000, '[') + "}");
    return {};
}

const HostileSave kHostileSaves[] = {
    {"FifoAtTheSave", "ptddata.txt", Fifo, "is not a regular file"},
    {"FifoAtThePackVersions", "zipdownloader.txt", Fifo, "is not a regular file"},
    {"LinkToAFifo", "ptddata.txt", LinkToFifo, "is not a regular file"},
    {"LinkToADevice", "ptddata.txt", LinkToDevice, "is not a regular file"},
    {"Folder", "ptddata.txt", Folder, "is not a regular file"},
    {"PastTheSizeLimit", "ptddata.txt", Oversized, "is larger than the limit of 33554432 bytes"},
    {"NestedTooDeeply", "zipdownloader.txt", Deep, "nested too deeply"},
};

class HostileSaveTest : public ::testing::TestWithParam<HostileSave> {
protected:
    DownloadWorld world_{POSY_SOURCE_DIR "/content"};
};

TEST_P(HostileSaveTest, IsSetAsideAndTheStartGoesOnWithAFreshRecord) {
    const HostileSave& save = GetParam();
    const fs::path path = core::PersisterPath(save.file);
    const fs::path fifo = save.prepare(path, world_.Data().Path());
    std::error_code ignored;
    const fs::file_type hostileType = fs::symlink_status(path, ignored).type();
    const ScopedSetting packBase("pack_base", "http://127.0.0.1:1");
    const platform::ScopedLogCapture log;
    {
        const FifoWatchdog watchdog(fifo.empty() ? world_.Data() / "none" : fifo);
        world_.Load("Boot");
        ASSERT_FALSE(watchdog.Fired()) << "the start waited on " << fifo;
    }

    int errorsNamingIt = 0;
    for (const platform::LogLine& line : log.Lines()) {
        errorsNamingIt += line.level == platform::LogLevel::Error && line.text.find(path.string()) == 0;
    }
    EXPECT_EQ(errorsNamingIt, 1);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, path.string() + " " + save.blame) ||
                log.Contains(platform::LogLevel::Error, path.string() + ": " + save.blame))
        << save.blame;
    EXPECT_EQ(fs::symlink_status(path.string() + ".bad", ignored).type(), hostileType) << "set aside whole";
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path, ignored))) << "a fresh record is in its place";
    EXPECT_TRUE(platform::ReadFileText(path).has_value());
}

INSTANTIATE_TEST_SUITE_P(Saves, HostileSaveTest, ::testing::ValuesIn(kHostileSaves),
                         [](const ::testing::TestParamInfo<HostileSave>& info) { return info.param.name; });

}  // namespace
}  // namespace quorvane::zipdownloader::test
