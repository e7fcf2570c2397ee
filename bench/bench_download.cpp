// Asset packs: unpacking the built gameplay pack the way the downloader does, measured beside
// `unzip -q` of the same file into a fresh folder (ours must take at most 1.25x unzip's time),
// and a 50 MB pack from a loopback server: the transfer alone, polled from the frame loop, and
// the downloader end to end (fetch, save, unpack).
#include <benchmark/benchmark.h>

#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "platform/archive/ZipArchive.h"
#include "platform/core/World.h"
#include "platform/net/HttpRequest.h"
#include "platform/services/DataFolder.h"
#include "src/download/PackInstaller.h"
#include "src/download/QrvZipDownloaderWebRequest.h"
#include "tests/download/ZipFixture.h"
#include "tests/support/LoopbackHttpServer.h"

namespace {

namespace fs = std::filesystem;
using platform::test::LoopbackHttpServer;

const fs::path kBuiltPack = POSY_BUILD_DIR "/packs/gameplay.zip";
constexpr std::size_t kBigPackBytes = std::size_t{50} << 20;

// A folder of fresh folders, removed with everything in it at the end.
class ScratchFolders {
public:
    ScratchFolders() {
        std::string pattern = (fs::temp_directory_path() / "posy-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) root_ = pattern;
    }
    ~ScratchFolders() {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    bool Ok() const { return !root_.empty(); }
    fs::path Next() { return root_ / std::to_string(next_++); }
    void Clear() {
        std::error_code ignored;
        for (const auto& item : fs::directory_iterator(root_, ignored)) fs::remove_all(item.path(), ignored);
    }

private:
    fs::path root_;
    int next_ = 0;
};

// Every run into a new folder, and the folders cleared untimed, as both sides get them.
template <class Unpack>
void UnpackRuns(benchmark::State& state, Unpack unpack) {
    ScratchFolders folders;
    if (!folders.Ok() || !fs::exists(kBuiltPack)) {
        state.SkipWithError("no scratch folder or no built pack");
        return;
    }
    for (auto _ : state) {
        const fs::path target = folders.Next();
        if (!unpack(target)) {
            state.SkipWithError("unpacking failed");
            return;
        }
        state.PauseTiming();
        folders.Clear();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fs::file_size(kBuiltPack)));
}

void BM_UnpackBuiltPack(benchmark::State& state) {
    UnpackRuns(state, [](const fs::path& target) {
        fs::create_directories(target);
        const std::optional<platform::ZipArchive> archive = platform::ZipArchive::OpenFile(kBuiltPack);
        return archive && quorvane::zipdownloader::InstallPack(*archive, target, "gameplay", {}).ok;
    });
}
BENCHMARK(BM_UnpackBuiltPack)->Unit(benchmark::kMillisecond)->UseRealTime();

// The command runs as a child of its own, with no shell between.
void BM_UnzipBuiltPack(benchmark::State& state) {
    UnpackRuns(state, [](const fs::path& target) {
        const pid_t child = ::fork();
        if (child == 0) {
            ::execlp("unzip", "unzip", "-q", kBuiltPack.c_str(), "-d", target.c_str(),
                     static_cast<char*>(nullptr));
            ::_exit(127);
        }
        int status = 0;
        return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
               WEXITSTATUS(status) == 0;
    });
}
BENCHMARK(BM_UnzipBuiltPack)->Unit(benchmark::kMillisecond)->UseRealTime();

// One stored entry of bytes that do not repeat, so nothing along the way can shortcut them.
std::string BigPack() {
    std::string bytes(kBigPackBytes, '\0');
    std::uint64_t x = 0x9E3779B97F4A7C15u;
    for (char& b : bytes) {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        b = static_cast<char>(x);
    }
    return quorvane::zipdownloader::test::StoredZip({{"big/", ""}, {"big/data.bin", bytes}});
}

const std::string& BigPackBytes() {
    static const std::string pack = BigPack();
    return pack;
}

// The frame loop's side of a transfer: it only looks whether the worker is done.
void BM_Fetch50MBFromLoopback(benchmark::State& state) {
    const LoopbackHttpServer server({{"/big.zip", {.body = BigPackBytes()}}});
    for (auto _ : state) {
        auto request = platform::HttpRequest::Fetch(server.Base() + "/big.zip");
        while (!request->IsDone()) std::this_thread::yield();
        const std::optional<platform::HttpResult> result = request->TakeResult();
        if (!result || result->kind != platform::HttpResultKind::Success ||
            result->body.size() != BigPackBytes().size()) {
            state.SkipWithError("the transfer failed");
            return;
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * BigPackBytes().size()));
}
BENCHMARK(BM_Fetch50MBFromLoopback)->Unit(benchmark::kMillisecond)->UseRealTime();

// The downloader as the game runs it: the transfer, saving the archive and unpacking it, with
// frames of the world going on until the success callback.
void BM_DownloadAndInstall50MBPack(benchmark::State& state) {
    ScratchFolders data;
    const LoopbackHttpServer server({{"/big.zip", {.body = BigPackBytes()}}});
    platform::UsePersistentDataPath(data.Next());
    {
        platform::World world;
        auto* downloader = world.CreateRoot("Downloader")
                               ->AddComponent<quorvane::zipdownloader::QrvZipDownloaderWebRequest>();
        for (auto _ : state) {
            downloader->Init({"big", "big.zip"}, server.Base() + "/big.zip", "big.zip");
            bool done = false, ok = false;
            downloader->DownloadZip([&](const auto&) { done = ok = true; }, [&](const auto&) { done = true; },
                                    nullptr);
            while (!done) {
                world.Update(1.0f / 60.0f);
                world.EndFrame();
            }
            if (!ok) {
                state.SkipWithError("the download failed");
                break;
            }
        }
        state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * BigPackBytes().size()));
    }
    platform::UsePersistentDataPath({});
}
BENCHMARK(BM_DownloadAndInstall50MBPack)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
