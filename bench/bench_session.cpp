// A child's session. The program started with the pack in place until its first menu frame, a
// whole process (so its peak memory is the program's): headless, where fixed 1/60 s steps run
// as fast as they can, it is the program's own work; in a window on a virtual display, real
// time runs and it is the wait a child sees. Then frames of the playroom at 1280x720 and
// 1920x1080, update and render as the program runs them: idle, and with a finger carrying the
// apple into the basket and the fridge and letting go, so pointer input is routed and the
// drops deliver events. Frame figures are the median, the 99th percentile and the worst.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/SilentAudioDevice.h"
#include "platform/core/World.h"
#include "platform/input/PointerRouter.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/scene/ContentCatalog.h"
#include "platform/services/DataFolder.h"
#include "platform/services/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/window/HeadlessDisplay.h"
#include "tests/support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
const fs::path kProgram = POSY_BUILD_DIR "/posyvale";
const fs::path kContent = POSY_SOURCE_DIR "/content";
constexpr float kFrame = 1.0f / 60.0f;

// An X server of our own for the window runs, on a free display; no name when Xvfb cannot start.
class VirtualDisplay {
public:
    VirtualDisplay() {
        int ready[2];
        if (::pipe(ready) != 0) return;
        server_ = ::fork();
        if (server_ == 0) {
            ::close(ready[0]);
            if (FILE* quiet = std::freopen("/dev/null", "w", stderr)) (void)quiet;
            const std::string fd = std::to_string(ready[1]);
            ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1920x1080x24", "-nolisten",
                     "tcp", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(ready[1]);
        // Xvfb writes its display number once it takes connections.
        char number[16] = {};
        const ssize_t got = server_ > 0 ? ::read(ready[0], number, sizeof number - 1) : -1;
        ::close(ready[0]);
        if (got > 0) name_ = ":" + std::string(number, std::strcspn(number, "\n"));
    }
    ~VirtualDisplay() {
        if (server_ <= 0) return;
        ::kill(server_, SIGTERM);
        ::waitpid(server_, nullptr, 0);
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    const std::string& Name() const { return name_; }

private:
    pid_t server_ = -1;
    std::string name_;
};

// A data folder of its own, with the pack unpacked by a first start of the program.
struct DataFolder {
    platform::test::ScratchFolder folder;
    const fs::path& path = folder.Path();
    // A window's frames come as fast as it draws them, so the loading screen takes many.
    fs::path script = path / "until_menu.json";

    DataFolder() {
        std::ofstream(script) << R"([{"until_scene": "Menu", "max_frames": 1000000}, {"wait": 1}])";
        Run();
    }
    // The program to its first menu frame, headless or in a window on `display`; false when it
    // did not get there.
    bool Run(const std::string& display = {}) const {
        const pid_t child = ::fork();
        if (child == 0) {
            const std::string data = (path / "data").string(), program = kProgram.string(),
                              run = script.string();
            if (display.empty()) {
                ::execl(program.c_str(), program.c_str(), "--headless", "--log-level", "error", "--data-dir",
                        data.c_str(), "--script", run.c_str(), static_cast<char*>(nullptr));
            } else {
                ::setenv("DISPLAY", display.c_str(), 1);
                ::setenv("SDL_AUDIODRIVER", "dummy", 1);
                ::execl(program.c_str(), program.c_str(), "--log-level", "error", "--data-dir", data.c_str(),
                        "--script", run.c_str(), static_cast<char*>(nullptr));
            }
            ::_exit(127);
        }
        int status = 0;
        return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
               WEXITSTATUS(status) == 0;
    }
};

void TimeStarts(benchmark::State& state, const DataFolder& data, const std::string& display) {
    for (auto _ : state) {
        const auto began = Clock::now();
        if (!data.Run(display)) {
            state.SkipWithError("the program did not reach the menu");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - began).count());
    }
    rusage usage{};
    ::getrusage(RUSAGE_CHILDREN, &usage);
    state.counters["peakMB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_StartToFirstMenuFrame(benchmark::State& state) {
    const DataFolder data;
    TimeStarts(state, data, {});
    state.SetLabel("headless, fixed 1/60 s steps: the program's own work");
}
BENCHMARK(BM_StartToFirstMenuFrame)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

void BM_StartToFirstMenuFrameInWindow(benchmark::State& state) {
    const VirtualDisplay display;
    if (display.Name().empty()) {
        state.SkipWithError("no virtual display (Xvfb)");
        return;
    }
    const DataFolder data;
    TimeStarts(state, data, display.Name());
    state.SetLabel("window on Xvfb, real time: the wait a child sees");
}
BENCHMARK(BM_StartToFirstMenuFrameInWindow)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// The program's frame, as the headless backend runs it, in the playroom.
struct Playroom {
    DataFolder data;
    platform::ScopedLogCapture quiet;
    std::unique_ptr<platform::Display> display;
    std::unique_ptr<platform::AudioDevice> audio = platform::MakeSilentAudioDevice();
    std::unique_ptr<platform::SpriteLibrary> sprites;
    platform::ContentCatalog content{kContent};
    platform::World world;
    platform::PointerRouter router{world};

    Playroom(int width, int height) : display(platform::OpenHeadlessDisplay(width, height)) {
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
        router.Dispatch(world.GetInput());
        audio->Advance(kFrame);
        world.Update(kFrame);
        world.EndFrame();
        platform::LayoutRootCanvases(world);
        display->RenderFrame(world);
    }
    // Where the object's centre is on screen, as a script finds it: by its path, or by its name alone for
    // what moves from one parent to another.
    std::optional<platform::Vec2> ScreenPoint(const char* path) const {
        const std::string_view name(path);
        const platform::SceneObject* object =
            name.find('/') == std::string_view::npos ? world.Find(name) : world.FindPath(name);
        if (!object) return std::nullopt;
        const platform::RectTransform& t = object->Transform();
        const platform::Vec2 at = t.LocalToWorld().Apply(t.LocalRect().center());
        const platform::Canvas* canvas = platform::Canvas::RootOf(*object);
        return canvas ? canvas->WorldToScreen(at) : at;
    }
};

// A finger's round: down on the apple, 40 frames carrying it to the place, up, 20 frames to settle.
class Carrying {
public:
    static constexpr int kFramesPerRound = 62;

    // Input for the coming frame; false when the apple or the place cannot be found.
    bool Step(Playroom& room) {
        const int frame = frame_++ % kFramesPerRound;
        platform::Input& input = room.world.GetInput();
        if (frame == 0) {
            // Dropped into the basket or the fridge, the apple is theirs.
            const auto from = room.ScreenPoint("Apple");
            const auto to = room.ScreenPoint(round_++ % 2 == 0 ? "Canvas/Main/Basket" : "Canvas/Main/Fridge");
            if (!from || !to) return false;
            from_ = *from;
            to_ = *to;
            input.PointerDown(0, from_);
        } else if (frame <= 40) {
            input.PointerMove(0, platform::Vec2::Lerp(from_, to_, static_cast<float>(frame) / 40.0f));
        } else if (frame == 41) {
            input.PointerUp(0, to_);
        }
        return true;
    }

private:
    int frame_ = 0;
    int round_ = 0;
    platform::Vec2 from_;
    platform::Vec2 to_;
};

void ReportFrames(benchmark::State& state, std::vector<double> ms) {
    if (ms.empty()) return;
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["p99_ms"] = ms[ms.size() * 99 / 100];
    state.counters["max_ms"] = ms.back();
}

// Arguments: width, height, and 1 when a finger carries the apple about.
void BM_PlayroomFrame(benchmark::State& state) {
    Playroom room(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (room.world.ActiveSceneName() != "Playroom") {
        state.SkipWithError("the playroom did not load");
        return;
    }
    const bool dragging = state.range(2) == 1;
    Carrying finger;
    std::vector<double> ms;
    for (auto _ : state) {
        if (dragging && !finger.Step(room)) {
            state.SkipWithError("the apple or its places are missing");
            return;
        }
        const auto began = Clock::now();
        room.Frame();
        const double seconds = std::chrono::duration<double>(Clock::now() - began).count();
        state.SetIterationTime(seconds);
        ms.push_back(seconds * 1000.0);
    }
    ReportFrames(state, std::move(ms));
    state.SetLabel(dragging ? "dragging" : "idle");
}
BENCHMARK(BM_PlayroomFrame)
    ->ArgNames({"w", "h", "drag"})
    ->Args({1280, 720, 0})
    ->Args({1280, 720, 1})
    ->Args({1920, 1080, 0})
    ->Args({1920, 1080, 1})
    ->UseManualTime()
    ->Iterations(Carrying::kFramesPerRound * 20)
    ->Unit(benchmark::kMillisecond);

}  // namespace
