// Scene cost per object: loading a generated scene from parsed JSON and from the file's
// text, one frame of hit testing on a 1280x720 screen and one headless frame step, at 1,000
// and 10,000 objects. The per-object figures (the "per_object" counters) must stay within
// 1.5x between the sizes.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <string>

#include "bench/support/BenchSupport.h"
#include "platform/core/World.h"
#include "platform/input/HitTest.h"
#include "platform/scene/SceneReader.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/Canvas.h"

namespace {

using platform::Json;

// Each object: an image and two components that do a little work every frame.
class Spinner : public platform::Component {
public:
    float speed = 10.0f;
    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("speed", &T::speed);
    }

protected:
    void Update(float dt) override { Transform().localRotation += speed * dt; }
};

class Counter : public platform::Component {
public:
    int frames = 0;
    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("frames", &T::frames);
    }

protected:
    void Update(float) override { ++frames; }
};

const bool registered = [] {
    platform::TypeRegistry::Instance().Register<Spinner>("BenchSpinner");
    platform::TypeRegistry::Instance().Register<Counter>("BenchCounter");
    return true;
}();

// Objects in groups of 10 under panels, so the tree has some depth.
Json GenerateScene(int objects) {
    Json panels = Json::array();
    for (int p = 0; p < objects / 10; ++p) {
        Json children = Json::array();
        for (int i = 0; i < 9; ++i) {
            const int n = p * 10 + i;
            children.push_back(
                {{"name", "Item" + std::to_string(n)},
                 {"rect", {{"pos", {(n * 37) % 1200 - 600, (n * 53) % 680 - 340}}, {"size", {40, 40}}}},
                 {"components",
                  {{{"type", "Image"}, {"color", "#ff8040"}},
                   {{"type", "BenchSpinner"}, {"speed", 30}},
                   {{"type", "BenchCounter"}}}}});
        }
        panels.push_back({{"name", "Panel" + std::to_string(p)},
                          {"components",
                           {{{"type", "Image"}, {"color", "#ffffff20"}},
                            {{"type", "BenchCounter"}},
                            {{"type", "BenchSpinner"}, {"speed", 0}}}},
                          {"children", children}});
    }
    return {{"name", "Canvas"},
            {"components",
             {{{"type", "Canvas"}}, {{"type", "CanvasScaler"}, {"referenceResolution", {1280, 720}}}}},
            {"children", panels}};
}

std::unique_ptr<platform::SceneObject> Read(const Json& j) {
    platform::ReadContext ctx("bench.json");
    auto root = platform::SceneReader(ctx).ReadObject(j);
    ctx.ResolveDeferred();
    return root;
}

void PerObject(benchmark::State& state, int objects) {
    bench::TimePerItem(state, "per_object", objects);
}

void BM_LoadScene(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    const Json scene = GenerateScene(objects);
    for (auto _ : state) benchmark::DoNotOptimize(Read(scene));
    PerObject(state, objects);
}

// As a scene file is loaded: its text parsed, then read.
void BM_LoadSceneFromText(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    const std::string text = GenerateScene(objects).dump(2);
    for (auto _ : state) benchmark::DoNotOptimize(Read(Json::parse(text)));
    PerObject(state, objects);
}

void BM_HitTestFrame(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    platform::World world;
    // The scaler needs a screen to scale to; the reference size keeps the objects on it.
    world.SetScreenSize({1280, 720});
    world.AddRoot(Read(GenerateScene(objects)));
    platform::LayoutRootCanvases(world);
    // A point where nothing lies, so the whole tree is tested.
    for (auto _ : state) benchmark::DoNotOptimize(platform::HitTest(world, {-50, -50}));
    PerObject(state, objects);
}

void BM_FrameStep(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    platform::World world;
    world.AddRoot(Read(GenerateScene(objects)));
    for (auto _ : state) {
        platform::LayoutRootCanvases(world);
        world.GetInput().BeginFrame();
        world.Update(1.0f / 60.0f);
        world.EndFrame();
    }
    PerObject(state, objects);
}

BENCHMARK(BM_LoadScene)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadSceneFromText)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HitTestFrame)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameStep)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
