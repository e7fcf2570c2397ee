// A child's session: the program started with the pack in place until its first menu frame
// (a whole process, so its peak memory is the program's), and one frame of the playroom at
// 1280x720, its update and its render.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/SilentAudioDevice.h"
#include "platform/core/World.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/scene/ContentCatalog.h"
#include "platform/services/DataFolder.h"
#include "platform/services/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/window/HeadlessDisplay.h"
#include "tests/support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;
const fs::path kProgram = POSY_BUILD_DIR "/posyvale";
const fs::path kContent = POSY_SOURCE_DIR "/content";
constexpr float kFrame = 1.0f / 60.0f;

// A data folder of its own, with the pack unpacked by a first start of the program.
struct DataFolder {
    platform::test::ScratchFolder folder;
    const fs::path& path = folder.Path();
    fs::path script = path / "until_menu.json";

    DataFolder() {
        std::ofstream(script) << R"([{"until_scene": "Menu", "max_frames": 600}, {"wait": 1}])";
        Run();
    }
    // The program to its first menu frame; false when it did not get there.
    bool Run() const {
        const pid_t child = ::fork();
        if (child == 0) {
            const std::string data = (path / "data").string(), program = kProgram.string(),
                              run = script.string();
            ::execl(program.c_str(), program.c_str(), "--headless", "--log-level", "error", "--data-dir",
                    data.c_str(), "--script", run.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        int status = 0;
        return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
               WEXITSTATUS(status) == 0;
    }
};

void BM_StartToFirstMenuFrame(benchmark::State& state) {
    const DataFolder data;
    for (auto _ : state) {
        const auto began = std::chrono::steady_clock::now();
        if (!data.Run()) {
            state.SkipWithError("the program did not reach the menu");
            return;
        }
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count());
    }
    rusage usage{};
    ::getrusage(RUSAGE_CHILDREN, &usage);
    state.counters["peakMB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_StartToFirstMenuFrame)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

// The program's frame, as the headless backend runs it, in the playroom.
struct Playroom {
    DataFolder data;
    platform::ScopedLogCapture quiet;
    std::unique_ptr<platform::Display> display = platform::OpenHeadlessDisplay(1280, 720);
    std::unique_ptr<platform::AudioDevice> audio = platform::MakeSilentAudioDevice();
    std::unique_ptr<platform::SpriteLibrary> sprites;
    platform::ContentCatalog content{kContent};
    platform::World world;

    Playroom() {
        platform::UsePersistentDataPath(data.path / "data");
        platform::SetAudio(audio.get());
        sprites = std::make_unique<platform::SpriteLibrary>(
            std::vector<fs::path>{kContent / "sprites", platform::PersistentDataPath()});
        platform::SetSprites(sprites.get());
        std::vector<std::string> errors;
        content.LoadBuildList(errors);
        world.SetSceneSource(&content);
        world.SetScreenSize(display->ScreenSize());
        for (int i = 0; i < 600 && world.ActiveSceneName() != "Menu"; ++i) {
            if (i == 0) world.LoadScene("Boot");
            Frame();
        }
        world.LoadScene("Playroom");
        Frame();
    }
    ~Playroom() {
        world.Shutdown();
        platform::SetSprites(nullptr);
        platform::SetAudio(nullptr);
        platform::UsePersistentDataPath({});
    }
    void Frame() {
        platform::LayoutRootCanvases(world);
        world.GetInput().BeginFrame();
        audio->Advance(kFrame);
        world.Update(kFrame);
        world.EndFrame();
        platform::LayoutRootCanvases(world);
        display->RenderFrame(world);
    }
};

void BM_PlayroomFrame(benchmark::State& state) {
    Playroom room;
    if (room.world.ActiveSceneName() != "Playroom") {
        state.SkipWithError("the playroom did not load");
        return;
    }
    for (auto _ : state) room.Frame();
}
BENCHMARK(BM_PlayroomFrame)->Unit(benchmark::kMillisecond);

}  // namespace
