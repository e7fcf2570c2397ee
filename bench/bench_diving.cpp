// One fixed physics step of the diving game in play (the diver's swim hook, the rects' places and
// sizes taken, the step, the diver written back and the step's contacts delivered), in the game's
// own scene at 1280x720: the authored level (the diver, 3 rock pairs and 30 fish) and 10 and 100
// times as many rocks and fish, every fish shown so that each has its collider. The goal: a cost
// that grows at most linearly with the colliders.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/support/BenchSupport.h"
#include "bench/support/GameSession.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Clone.h"
#include "src/minigame/diving/DivingController.h"
#include "src/minigame/diving/DivingFish.h"
#include "src/minigame/diving/DivingRockGroup.h"

namespace {

using tumblewick::posyvale::DivingController;

constexpr float kScreen = 1400.0f;  // canvas units from one copy of the level to the next

// Every rock pair and fish `times` over: each copy of the level a screen further right, as a longer
// level would lie, the first right of the diver's column so the level keeps playing. The copies
// stand still, as the step does not move them.
void Multiply(DivingController& game, int times) {
    std::vector<platform::SceneObject*> pairs, fishes;
    for (auto* rock : game.m_rocks) pairs.push_back(rock->Object());
    for (auto* fish : game.m_fishes) fishes.push_back(fish->Object());
    for (int copy = 0; copy < times; ++copy) {
        for (size_t i = 0; i < pairs.size(); ++i) {
            platform::SceneObject* pair =
                copy == 0 ? pairs[i] : platform::Instantiate(*pairs[i], pairs[i]->Parent());
            pair->Transform().anchoredPosition.x =
                kScreen * static_cast<float>(copy) + 500.0f + 250.0f * static_cast<float>(i);
        }
        for (size_t i = 0; i < fishes.size(); ++i) {
            platform::SceneObject* fish =
                copy == 0 ? fishes[i] : platform::Instantiate(*fishes[i], fishes[i]->Parent());
            fish->SetActive(true);
            fish->Transform().anchoredPosition = {
                kScreen * static_cast<float>(copy) - 100.0f + 23.0f * static_cast<float>(i),
                -250.0f + 50.0f * static_cast<float>(i % 10)};
        }
    }
}

void BM_DivingStep(benchmark::State& state) {
    bench::GameSession game("Minigame_Diving");
    platform::SceneObject* controller = game.world.FindPath("Controller");
    platform::SceneObject* physicsObject = game.world.FindPath("Physics");
    if (!controller || !physicsObject) {
        state.SkipWithError("the diving scene did not load");
        return;
    }
    auto& diving = *controller->GetComponent<DivingController>();
    auto& physics = *physicsObject->GetComponent<platform::PhysicsWorld>();
    Multiply(diving, static_cast<int>(state.range(0)));
    diving.StartGame();
    physics.Step();  // every collider has its shape
    for (auto _ : state) physics.Step();
    if (!diving.IsPlaying()) state.SkipWithError("the level ended during the run");
    int colliders = 0;
    for (auto* root : game.world.Roots())
        for (auto* c : root->GetComponentsInChildren<platform::BoxCollider>())
            colliders += c->HasShape() ? 1 : 0;
    state.counters["colliders"] = colliders;
    bench::TimePerItem(state, "per_collider", colliders);
}
BENCHMARK(BM_DivingStep)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
