// Tween cost per tween: one frame of N simultaneous move tweens on images, at 1,000 and
// 10,000 tweens. "per_tween" is the time per tween; the goal is at most 100 ns at 10,000,
// and about the same at both sizes.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "bench/support/BenchSupport.h"
#include "platform/core/World.h"
#include "platform/scene/SceneReader.h"
#include "platform/ui/Image.h"
#include "src/tween/CTweenChainer.h"
#include "src/tween/CTweenMove.h"

namespace {

using quorvane::tween::CTweenChainer;
using quorvane::tween::CTweenMove;
using quorvane::tween::ITween;
using quorvane::tween::Loop;
using quorvane::tween::LoopData;
using quorvane::tween::MoveData;
using quorvane::tween::TargetType;

constexpr float kFrame = 1.0f / 60.0f;

void CountPerTween(benchmark::State& state, int tweens) {
    bench::TimePerItem(state, "per_tween", tweens);
}

// Move tweens made in code, one per image, played as one chunk of a chainer.
void BM_MoveTweensOnImages(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    platform::World world;
    platform::SceneObject& canvas = *world.CreateRoot("Canvas");
    std::vector<std::unique_ptr<CTweenMove>> moves;
    std::vector<ITween*> tweens;
    for (int i = 0; i < count; ++i) {
        platform::SceneObject& item = *canvas.CreateChild("Item" + std::to_string(i));
        item.AddComponent<platform::Image>();
        // Back and forth forever, so every frame measured does the full work.
        moves.push_back(std::make_unique<CTweenMove>(
            TargetType::Image, item, std::vector<MoveData>{MoveData({100.0f + i % 50, 0}, 2.0f)},
            LoopData(-1, Loop::Yoyo)));
        tweens.push_back(moves.back().get());
    }
    CTweenChainer chainer;
    chainer.PlayOnly(tweens);
    for (auto _ : state) benchmark::DoNotOptimize(chainer.Update(kFrame));
    CountPerTween(state, count);
}
BENCHMARK(BM_MoveTweensOnImages)->Arg(1000)->Arg(10000);

// The same as authored in a scene: TweenMove components under a TweenChainer that plays
// them on awake, advanced by the world's frame.
platform::Json GenerateScene(int count) {
    platform::Json items = platform::Json::array();
    for (int i = 0; i < count; ++i) {
        platform::Json step = {{"m_pos", {100 + i % 50, 0}},
                               {"m_tween", {{"m_timeData", {{"m_duration", {{"m_min", 2}, {"m_max", 2}}}}}}}};
        items.push_back({{"name", "Item" + std::to_string(i)},
                         {"components",
                          {{{"type", "Image"}},
                           {{"type", "TweenMove"},
                            {"m_tweenData", {{"m_id", "tw_move"}}},
                            {"m_moveData", {step}},
                            {"m_loopData", {{"m_loopCount", -1}, {"m_loopType", 1}}}}}}});
    }
    return {{"name", "Canvas"},
            {"components", {{{"type", "TweenChainer"}, {"m_playOnAwake", {"tw_move"}}}}},
            {"children", items}};
}

void BM_TweenMoveComponentsInAFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    platform::World world;
    platform::ReadContext ctx("bench");
    world.AddRoot(platform::SceneReader(ctx).ReadObject(GenerateScene(count)));
    if (!ctx.Ok()) state.SkipWithError(ctx.Errors().front().c_str());
    world.Update(kFrame);  // first frame: the chainer sets the tweens up and plays them
    for (auto _ : state) {
        world.Update(kFrame);
        world.EndFrame();
    }
    CountPerTween(state, count);
}
BENCHMARK(BM_TweenMoveComponentsInAFrame)->Arg(1000)->Arg(10000);

}  // namespace
