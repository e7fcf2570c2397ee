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
#include <string>
#include <vector>

#include "bench/support/GameSession.h"

namespace {

using Clock = std::chrono::steady_clock;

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

void TimeStarts(benchmark::State& state, const bench::DataFolder& data, const std::string& display) {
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
    const bench::DataFolder data;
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
    const bench::DataFolder data;
    TimeStarts(state, data, display.Name());
    state.SetLabel("window on Xvfb, real time: the wait a child sees");
}
BENCHMARK(BM_StartToFirstMenuFrameInWindow)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// A finger's round: down on the apple, 40 frames carrying it to the place, up, 20 frames to settle.
class Carrying {
public:
    static constexpr int kFramesPerRound = 62;

    // Input for the coming frame; false when the apple or the place cannot be found.
    bool Step(bench::GameSession& room) {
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
    bench::GameSession room("Playroom", static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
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
