// Frames per second of the headless (software) renderer at 1280x720.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "platform/core/World.h"
#include "platform/render/PixelTexture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/window/HeadlessDisplay.h"

namespace {

using namespace platform;

SpritePtr Picture(int index) {
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < 128; ++y) {
        for (int x = 0; x < 128; ++x) {
            const bool inside = (x - 64) * (x - 64) + (y - 64) * (y - 64) < 60 * 60;
            rgba.insert(rgba.end(),
                        {static_cast<std::uint8_t>(60 * index), static_cast<std::uint8_t>(2 * x),
                         static_cast<std::uint8_t>(2 * y), static_cast<std::uint8_t>(inside ? 255 : 0)});
        }
    }
    return MakeSprite("bench" + std::to_string(index),
                      std::make_shared<PixelTexture>(128, 128, std::move(rgba)));
}

// Sprites of a few pictures scattered over the screen (a tenth turned), and labels on top.
struct Scene {
    World world;
    std::unique_ptr<Display> display = OpenHeadlessDisplay(1280, 720);
    std::vector<Text*> labels;

    Scene(int sprites, int texts) {
        world.SetScreenSize(display->ScreenSize());
        SceneObject* canvas = world.CreateRoot("Canvas");
        canvas->AddComponent<Canvas>();
        std::mt19937 random(7);
        std::uniform_real_distribution<float> x(-600, 600), y(-320, 320), size(48, 112);
        const SpritePtr pictures[] = {Picture(0), Picture(1), Picture(2), Picture(3)};
        for (int i = 0; i < sprites; ++i) {
            SceneObject* o = canvas->CreateChild("Sprite");
            o->Transform().anchoredPosition = {x(random), y(random)};
            const float s = size(random);
            o->Transform().sizeDelta = {s, s};
            if (i % 10 == 0) o->Transform().localRotation = 30;
            o->AddComponent<Image>()->sprite = pictures[i % 4];
        }
        for (int i = 0; i < texts; ++i) {
            SceneObject* o = canvas->CreateChild("Label");
            o->Transform().anchoredPosition = {x(random), y(random)};
            o->Transform().sizeDelta = {260, 40};
            auto* label = o->AddComponent<Text>();
            label->text = "Label number " + std::to_string(i);
            label->fontSize = 24;
            labels.push_back(label);
        }
        LayoutRootCanvases(world);
    }
};

void Report(benchmark::State& state, const Scene& scene) {
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["drawCalls"] = scene.display->LastFrameStats().drawCalls;
}

void BM_Frame(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) scene.display->RenderFrame(scene.world);
    Report(state, scene);
}
BENCHMARK(BM_Frame)
    ->ArgNames({"sprites", "texts"})
    ->Args({200, 50})
    ->Args({2000, 0})
    ->Unit(benchmark::kMillisecond);

// The worst case for labels: every one of them changes every frame.
void BM_FrameTextsChanging(benchmark::State& state) {
    Scene scene(200, 50);
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (Text* label : scene.labels) label->text = "Score " + std::to_string(frame);
        scene.display->RenderFrame(scene.world);
    }
    Report(state, scene);
}
BENCHMARK(BM_FrameTextsChanging)->Unit(benchmark::kMillisecond);

// What a screenshot costs the frame that takes it: a copy in the target's own format into a frame
// used before (the conversion to RGBA and the PNG are done on the writer's thread).
void BM_ScreenshotReadBack(benchmark::State& state) {
    Scene scene(200, 50);
    scene.display->RenderFrame(scene.world);
    platform::ScreenFrame frame;
    for (auto _ : state) benchmark::DoNotOptimize(scene.display->GetRenderer().ReadFrame(frame));
}
BENCHMARK(BM_ScreenshotReadBack)->Unit(benchmark::kMillisecond);

}  // namespace
