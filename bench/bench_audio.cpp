// Cost per sound request on the game's own 16-slot pool: each frame takes 1,000
// requests of every kind (plain, delayed, repeated, unique, fading, endless music,
// stops), then steps the slots, as the game's frame does. On the silent device and
// on the mixer through SDL's dummy driver (44.1 kHz, 1024-frame buffers).
// Also the latency of one sound: from the request, through the frame's step of the
// slots, to the mixer's first pass over the sound's samples. That is a lower bound: the
// request is stepped in the frame that makes it and the device's own buffering is left out.
// So the frames a request made from a component's update waits for its slot's step are
// counted beside it.
#include <SDL_mixer.h>
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "bench/support/BenchSupport.h"
#include "platform/audio/MixerAudioDevice.h"
#include "platform/audio/SilentAudioDevice.h"
#include "platform/core/World.h"
#include "platform/scene/Clone.h"
#include "platform/scene/ContentCatalog.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/services/Settings.h"
#include "src/audio/AudioSystem.h"
#include "src/audio/SfxManager.h"
#include "src/core/QrvEngine.h"
#include "tests/platform/audio/AudioFixture.h"
#include "tests/support/ScratchFolder.h"

namespace {

using quorvane::audio::AudioSystem;
using quorvane::audio::SfxData;
using quorvane::audio::SfxManager;

constexpr int kRequestsPerFrame = 1000;
constexpr float kFrame = 1.0f / 60.0f;

SfxData Request(const char* name, int loops, float delay, bool fade, bool unique, bool stop) {
    SfxData data(name);
    data.m_loopCount = loops;
    data.m_delay = delay;
    data.m_isFadeOnPlay = fade;
    data.m_shouldUnique = unique;
    data.m_shouldStop = stop;
    return data;
}

// One of each kind the game makes, a name without a clip included (reported once per
// run); the stops keep slots coming free, so the pool churns.
const std::vector<SfxData> kMix = {
    Request("button", 0, 0.0f, false, false, false), Request("pop", 0, 0.05f, false, false, false),
    Request("tick", 2, 0.0f, false, false, false),   Request("cling", 0, 0.0f, false, true, false),
    Request("wrong", 0, 0.0f, true, false, false),   Request("bg_kids_menu", -1, 0.0f, false, true, false),
    Request("button", 0, 0.0f, false, false, true),  Request("pop", 0, 0.0f, false, false, true),
    Request("tick", 0, 0.0f, false, false, true),    Request("missing", 0, 0.0f, false, false, false),
};

// A scratch folder of short clips named as the game's.
class ClipFolder {
public:
    ClipFolder() {
        for (const char* name : {"button", "pop", "tick", "cling", "wrong"})
            platform::audio_test::WriteWav(Path() / (std::string(name) + ".wav"), 2205, {22050, 1, 16});
        platform::audio_test::WriteWav(Path() / "bg_kids_menu.wav", 22050 * 4, {22050, 1, 16});
    }
    const std::filesystem::path& Path() const { return folder_.Path(); }

private:
    platform::test::ScratchFolder folder_;
};

// The game's audio system template on a device, clips loaded for it.
class AudioRig {
public:
    explicit AudioRig(platform::AudioDevice& device) : catalog_(POSY_SOURCE_DIR "/content") {
        platform::SetAudio(&device);
        platform::SetSetting("sounds_dir", clips_.Path().string());
        const platform::SceneObject* prototype = catalog_.Template("systems/AudioSystem");
        system_ = platform::Instantiate(*prototype, nullptr)->GetComponent<AudioSystem>();
        system_->InitSystem();
        sfx_ = system_->GetManager<SfxManager>();
        sfx_->SetBGMName("bg_kids_menu", "bg_kids_gameplay");
        sfx_->Volume(1.0f);
        sfx_->BGMVolume(1.0f);
    }
    ~AudioRig() {
        world_.Shutdown();
        platform::SetAudio(nullptr);
        platform::SetSetting("sounds_dir", "");
    }

    SfxManager& Sfx() { return *sfx_; }
    AudioSystem& System() { return *system_; }

private:
    ClipFolder clips_;
    platform::ContentCatalog catalog_;
    platform::World world_;
    AudioSystem* system_ = nullptr;
    SfxManager* sfx_ = nullptr;
};

std::unique_ptr<platform::AudioDevice> OpenDevice(bool mixer) {
    if (!mixer) return platform::MakeSilentAudioDevice();
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    return platform::OpenMixerAudioDevice();
}

void BM_ThousandRequestsPerFrame(benchmark::State& state) {
    std::unique_ptr<platform::AudioDevice> device = OpenDevice(state.range(0) == 1);
    if (!device) {
        state.SkipWithError("no mixer device");
        return;
    }
    AudioRig rig(*device);
    size_t next = 0;
    for (auto _ : state) {
        for (int i = 0; i < kRequestsPerFrame; ++i) {
            rig.Sfx().PlaySound(kMix[next]);
            next = next + 1 == kMix.size() ? 0 : next + 1;
        }
        device->Advance(kFrame);
        rig.System().UpdateSystem(kFrame);
    }
    state.SetItemsProcessed(state.iterations() * kRequestsPerFrame);
    bench::TimePerItem(state, "per_request", kRequestsPerFrame);
    state.SetLabel(state.range(0) == 1 ? "mixer (dummy driver)" : "silent device");
}
BENCHMARK(BM_ThousandRequestsPerFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

using Clock = std::chrono::steady_clock;

// Set by the mixer's thread at the end of its first pass that mixed a playing channel.
std::atomic<Clock::rep> firstMix{0};

void NoteFirstMix(void* /*data*/, Uint8* /*stream*/, int /*length*/) {
    if (firstMix == 0 && Mix_Playing(-1) > 0) firstMix = Clock::now().time_since_epoch().count();
}

// The watch stays on the mixer's thread only while a run lasts.
struct FirstMixWatch {
    FirstMixWatch() { Mix_SetPostMix(NoteFirstMix, nullptr); }
    ~FirstMixWatch() { Mix_SetPostMix(nullptr, nullptr); }
};

void BM_RequestToFirstMix(benchmark::State& state) {
    std::unique_ptr<platform::AudioDevice> device = OpenDevice(true);
    if (!device) {
        state.SkipWithError("no mixer device");
        return;
    }
    AudioRig rig(*device);
    const SfxData button = Request("button", 0, 0.0f, false, false, false);
    std::vector<double> latencies;
    // Requests come at any moment of the mixer's period, not just after one of its passes.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> pauseMicroseconds(0, 30000);
    // Nothing plays between the requests, so the first pass that finds a channel playing is the
    // one that mixed the requested sound, whenever in its period the request came.
    const FirstMixWatch watch;
    for (auto _ : state) {
        rig.Sfx().StopAllAudio();
        std::this_thread::sleep_for(std::chrono::microseconds(pauseMicroseconds(random)));
        firstMix = 0;
        const Clock::time_point requested = Clock::now();
        rig.Sfx().PlaySound(button);
        rig.System().UpdateSystem(kFrame);
        while (firstMix == 0 && Clock::now() - requested < std::chrono::seconds(1)) {
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
        if (firstMix == 0) {
            state.SkipWithError("the mixer never reached the sound");
            return;
        }
        const double seconds =
            std::chrono::duration<double>(Clock::time_point(Clock::duration(firstMix.load())) - requested)
                .count();
        state.SetIterationTime(seconds);
        latencies.push_back(seconds * 1000.0);
    }
    std::sort(latencies.begin(), latencies.end());
    state.counters["p50_ms"] = latencies[latencies.size() / 2];
    state.counters["p95_ms"] = latencies[latencies.size() * 95 / 100];
    state.counters["max_ms"] = latencies.back();
    state.SetLabel(
        "lower bound: stepped in the frame of the request, device buffering left out; "
        "mixer (dummy driver), 1024-frame buffers at 44.1 kHz");
}
BENCHMARK(BM_RequestToFirstMix)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);

// A silent device that notes the frame in which a play starts.
class StartWatchingDevice : public platform::AudioDevice {
public:
    void Advance(float dt) override {
        ++frame_;
        for (double& left : remaining_) left -= dt;
    }
    long Frame() const { return frame_; }
    long LastStartFrame() const { return lastStart_; }

protected:
    void SetChannelCount(int count) override { remaining_.resize(count, 0.0); }
    bool Start(int channel, const platform::AudioClip& clip) override {
        remaining_[channel] = clip.Length();
        lastStart_ = frame_;
        return true;
    }
    void Halt(int channel) override { remaining_[channel] = 0.0; }
    bool Sounding(int channel) const override { return remaining_[channel] > 0.0; }
    void ApplyVolume(int, float) override {}

private:
    std::vector<double> remaining_;
    long frame_ = 0;
    long lastStart_ = -1;
};

// Asks for the button sound from its update when armed, as a scene's component does.
class BenchSoundRequester : public platform::Component {
public:
    bool armed = false;
    template <class T>
    static void Describe(platform::TypeBuilder<T>&) {}

protected:
    void Update(float) override {
        if (!armed) return;
        armed = false;
        if (SfxManager* sfx = quorvane::audio::FindSfxManager(quorvane::core::QrvEngine::Instance())) {
            sfx->PlaySound(Request("button", 0, 0.0f, false, false, false));
        }
    }
};

const bool registered = [] {
    platform::TypeRegistry::Instance().Register<BenchSoundRequester>("BenchSoundRequester");
    return true;
}();

// The engine with the game's audio system, and a scene object that asks for sounds.
class RequestScene : public platform::ISceneSource {
public:
    RequestScene() : catalog_(POSY_SOURCE_DIR "/content") {}
    std::optional<BuiltScene> Build(std::string_view) override {
        BuiltScene scene;
        scene.roots = bench::ReadObjects(platform::Json::parse(R"([
          {"name": "Engine", "components": [{"type": "QrvEngine", "m_systemTemplates": ["systems/AudioSystem"]}]},
          {"name": "Requester", "components": [{"type": "BenchSoundRequester"}]}
        ])"),
                                         [this](std::string_view name) { return catalog_.Template(name); });
        return scene;
    }

private:
    platform::ContentCatalog catalog_;
};

// Frames from the one whose update asks for a sound to the one whose step starts it on the device,
// in the world's own order: the engine's systems update before the scene's components.
void BM_RequestFromUpdateFrameDelay(benchmark::State& state) {
    StartWatchingDevice device;
    platform::SetAudio(&device);
    const ClipFolder clips;
    platform::SetSetting("sounds_dir", clips.Path().string());
    RequestScene scene;
    double frames = 0;
    {
        platform::World world;
        world.SetSceneSource(&scene);
        world.LoadScene("Bench");
        world.EndFrame();
        auto* requester = world.Find("Requester")->GetComponent<BenchSoundRequester>();
        const auto frame = [&] {
            device.Advance(kFrame);
            world.Update(kFrame);
            world.EndFrame();
        };
        for (auto _ : state) {
            requester->armed = true;
            frame();
            const long requested = device.Frame();
            while (device.LastStartFrame() < requested && device.Frame() - requested < 60) frame();
            if (device.LastStartFrame() < requested) {
                state.SkipWithError("the requested sound never started");
                break;
            }
            frames = static_cast<double>(device.LastStartFrame() - requested);
            // Let it end, so every request finds a free slot.
            for (int i = 0; i < 10; ++i) frame();
        }
        world.Shutdown();
    }
    platform::SetSetting("sounds_dir", "");
    platform::SetAudio(nullptr);
    state.counters["frames"] = frames;
    state.counters["ms_at_60fps"] = frames * 1000.0 / 60.0;
    state.SetLabel("before the device's own latency");
}
BENCHMARK(BM_RequestFromUpdateFrameDelay)->Iterations(20);

}  // namespace
