// The album at 1280x720, headless, in the art room of the real game: the frame that takes a
// picture against an ordinary frame, and opening the album on six full-size pictures.
//
// Goal: the capture frame costs at most 1.5x an ordinary one (ratio), because only the read-back
// happens in the frame; the PNG is encoded and written on the screenshot writer's thread.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench/support/GameSession.h"
#include "platform/render/ImageCodec.h"
#include "platform/render/ScreenCapture.h"
#include "platform/services/Files.h"
#include "src/core/GamePersisters.h"
#include "src/core/QrvEngine.h"
#include "src/gallery/InGameGalleryManager.h"
#include "src/gallery/InGameGalleryPersister.h"

namespace {

using quorvane::ingamegallery::InGameGalleryManager;
using quorvane::ingamegallery::InGameGalleryPersister;

InGameGalleryManager* Album() {
    auto* engine = quorvane::core::QrvEngine::Instance();
    return engine ? engine->GetSystem<InGameGalleryManager>() : nullptr;
}

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Each iteration times one ordinary frame and one frame whose camera takes a picture; the writes
// of the last picture are waited for outside the timing, so each capture frame finds the writer idle.
void BM_CaptureFrameAgainstOrdinary(benchmark::State& state) {
    bench::GameSession room("ArtRoom");
    InGameGalleryManager* album = Album();
    if (room.world.ActiveSceneName() != "ArtRoom" || !album) {
        state.SkipWithError("the art room or its album did not load");
        return;
    }
    album->m_ssDelay = 0.0f;  // a picture every frame asked
    double ordinary = 0.0, capture = 0.0;
    for (auto _ : state) {
        auto began = std::chrono::steady_clock::now();
        room.Frame();
        ordinary += Seconds(began);
        began = std::chrono::steady_clock::now();
        album->TakeScreenShot({0, 0});
        room.Frame();
        const double took = Seconds(began);
        capture += took;
        state.SetIterationTime(took);
        room.display->FlushScreenshots();
        room.Frame();  // the gate opens again
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["ordinary_ms"] = ordinary / n * 1e3;
    state.counters["capture_ms"] = capture / n * 1e3;
    state.counters["ratio"] = ordinary > 0.0 ? capture / ordinary : 0.0;
}
BENCHMARK(BM_CaptureFrameAgainstOrdinary)->UseManualTime()->Iterations(60)->Unit(benchmark::kMillisecond);

// The engine's share of a capture frame: a frame with a screenshot asked for straight from the
// engine, without the album's list, which the album writes (through a temporary file, flushed to
// disk) in the same frame.
void BM_FrameWithEngineScreenshotOnly(benchmark::State& state) {
    bench::GameSession room("ArtRoom");
    for (auto _ : state) {
        platform::RequestScreenshot(room.data.path / "shot.png");
        room.Frame();
        state.PauseTiming();
        room.display->FlushScreenshots();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FrameWithEngineScreenshotOnly)->Iterations(60)->Unit(benchmark::kMillisecond);

// Opening the album (six frames decoded and fitted) and its first frame drawn, on six pictures
// of the window's size; closing it and freeing the textures are not timed.
void BM_OpenAlbumOnSixPictures(benchmark::State& state) {
    bench::GameSession menu("Menu");
    InGameGalleryManager* album = Album();
    auto* persister = quorvane::core::QrvEngine::Instance()
                          ->GetSystem<quorvane::core::GamePersisters>()
                          ->GetPersister<InGameGalleryPersister>();
    if (!album || !persister) {
        state.SkipWithError("the album did not load");
        return;
    }
    for (int i = 0; i < 6; ++i) {
        std::vector<std::uint8_t> rgba(1280 * 720 * 4);
        for (size_t p = 0; p < rgba.size(); ++p) rgba[p] = static_cast<std::uint8_t>((p * 7 + i * 31) % 251);
        const platform::PixelTexture pixels(1280, 720, std::move(rgba));
        const std::string name = "picture" + std::to_string(i) + ".png";
        platform::WriteFileAtomic(album->ImagePath() / name, *platform::EncodePng(pixels));
        persister->AddFile(name, {0, 0});
    }
    for (auto _ : state) {
        album->Show(true);
        menu.Frame();
        state.PauseTiming();
        album->Show(false);
        album->Clear();
        menu.Frame();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenAlbumOnSixPictures)->Unit(benchmark::kMillisecond);

}  // namespace
