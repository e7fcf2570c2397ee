// One cross-promotion refresh in the real game on the Menu, served from the loopback interface:
// a document naming 5 or 50 new 256 x 256 pictures. Reported per refresh: the main thread's time
// over the frames of the whole refresh beyond a Menu frame without one (compare, decode, PNG encode,
// write, icon refresh), counted in the main thread's processor time, and the longest of those frames. The
// total grows with the pictures; the longest frame must not, as each frame takes at most one picture.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "bench/support/GameSession.h"
#include "platform/render/ImageCodec.h"
#include "platform/render/PixelTexture.h"
#include "platform/services/Files.h"
#include "src/core/QrvEngine.h"
#include "src/crosspromo/CrossPromoManager.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/ScopedSetting.h"

namespace {

// The main thread's own processor time: the transfers and the picture work on other threads
// are not counted, nor time the main thread spends waiting.
double ThreadSeconds() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// A picture with some detail to decode and encode.
std::string Picture(int seed) {
    std::vector<std::uint8_t> rgba(256 * 256 * 4);
    for (size_t i = 0; i < rgba.size(); ++i)
        rgba[i] = static_cast<std::uint8_t>((i * 7 + i / 1024 * 13 + seed) & 0xff);
    const std::vector<std::uint8_t> png =
        *platform::EncodePng(platform::PixelTexture(256, 256, std::move(rgba)));
    return std::string(png.begin(), png.end());
}

void BM_CrossPromoRefresh(benchmark::State& state) {
    const int pictures = static_cast<int>(state.range(0));
    platform::test::ScopedSetting base("crosspromo_base", "");
    bench::GameSession session("Menu");
    auto* manager =
        session.world.FindPath("Engine/CrossPromo")->GetComponent<quorvane::crosspromo::CrossPromoManager>();
    manager->m_loadJsonInterval = 0;
    double longest = 0, total = 0, frames = 0, idleFrame = 0;
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        platform::test::HttpRoutes pictureRoutes;
        for (int i = 0; i < pictures; ++i)
            pictureRoutes["/r" + std::to_string(round) + "_" + std::to_string(i) + ".png"] = {.body =
                                                                                                  Picture(i)};
        platform::test::LoopbackHttpServer pictureServer(pictureRoutes);
        nlohmann::json banners = nlohmann::json::array();
        for (const auto& [path, reply] : pictureRoutes)
            banners.push_back(
                {{"img", pictureServer.Url(path)}, {"url", "https://posyvale.example/" + path.substr(1)}});
        platform::test::LoopbackHttpServer documentServer(
            {{"/crosspromo.json", {.body = nlohmann::json{{"banners", banners}}.dump()}}});
        platform::SetSetting("crosspromo_base", documentServer.Base());
        manager->StartSystem(*session.world.FindPath("Engine")->GetComponent<quorvane::core::QrvEngine>());
        manager->m_loadJsonInterval = 0;
        ++round;
        state.ResumeTiming();
        std::vector<double> refreshFrames;
        manager->DownloadJson();
        while (manager->IsDownloading()) {
            const double start = ThreadSeconds();
            session.Frame();
            refreshFrames.push_back(ThreadSeconds() - start);
        }
        state.PauseTiming();
        // A Menu frame as it is drawn now, with the banner refreshed, is what the refresh adds to.
        const double idleStart = ThreadSeconds();
        for (int i = 0; i < 20; ++i) session.Frame();
        const double idle = (ThreadSeconds() - idleStart) / 20;
        for (double frame : refreshFrames) {
            total += std::max(0.0, frame - idle);
            longest = std::max(longest, frame - idle);
        }
        frames += static_cast<double>(refreshFrames.size());
        idleFrame = idle;
        platform::DeleteFolder(quorvane::crosspromo::CrossPromoManager::Folder());
        platform::CreateFolder(quorvane::crosspromo::CrossPromoManager::Folder());
        state.ResumeTiming();
    }
    state.counters["refresh_ms"] = total * 1000 / static_cast<double>(state.iterations());
    state.counters["longest_frame_ms"] = longest * 1000;
    state.counters["frames"] = frames / static_cast<double>(state.iterations());
    state.counters["idle_frame_ms"] = idleFrame * 1000;
}
BENCHMARK(BM_CrossPromoRefresh)->Arg(5)->Arg(50)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
