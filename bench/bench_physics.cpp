// One fixed physics step, rect sync and event delivery included, for a swimming level: a
// diver, rock pairs that scroll past and fish that are triggers. Arg: how many times the
// authored level (3 rock pairs, 30 fish).
#include <benchmark/benchmark.h>

#include "platform/core/RectTransform.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsEvents.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

namespace {

using namespace platform;

class Counter : public Component, public ITriggerEnterHandler, public IContactBeginHandler {
public:
    int events = 0;
    void OnTriggerEnter(SceneObject&) override { ++events; }
    void OnContactBegin(SceneObject&) override { ++events; }
};

// Moves every rock and fish left each step, as the game's scrolling does.
class Scroller : public Component, public IFixedStepHandler {
public:
    std::vector<SceneObject*> moving;
    void OnFixedStep(float step) override {
        for (SceneObject* o : moving) {
            Vec3 p = o->Transform().WorldPosition();
            p.x = p.x < -10.0f ? p.x + 200.0f : p.x - 3.0f * step;
            o->Transform().SetWorldPosition(p);
        }
    }
};

SceneObject* Box(World& world, const char* name, Vec2 at, Vec2 size) {
    SceneObject* o = world.CreateRoot(name);
    o->Transform().sizeDelta = size;
    o->Transform().SetWorldPosition(at);
    return o;
}

void BM_PhysicsStep(benchmark::State& state) {
    const int times = static_cast<int>(state.range(0));
    World world;
    auto* physics = world.CreateRoot("Physics")->AddComponent<PhysicsWorld>();
    auto* scroller = world.CreateRoot("Scroller")->AddComponent<Scroller>();
    SceneObject* diver = Box(world, "Diver", {0, 0}, {0.8f, 0.5f});
    auto* body = diver->AddComponent<RigidBody>();
    body->gravityScale = 0.1f;
    body->fixedRotation = true;
    diver->AddComponent<BoxCollider>();
    diver->AddComponent<Counter>();
    for (int i = 0; i < 3 * times; ++i) {
        for (float y : {3.5f, -3.5f}) {
            SceneObject* rock = Box(world, "Rock", {4.0f + i * 6.0f, y}, {1.0f, 3.0f});
            rock->AddComponent<RigidBody>()->kind = BodyKind::Kinematic;
            rock->AddComponent<BoxCollider>();
            scroller->moving.push_back(rock);
        }
    }
    for (int i = 0; i < 30 * times; ++i) {
        SceneObject* fish = Box(world, "Fish", {2.0f + i * 0.6f, (i % 7) - 3.0f}, {0.5f, 0.3f});
        fish->AddComponent<RigidBody>()->kind = BodyKind::Kinematic;
        fish->AddComponent<BoxCollider>()->isTrigger = true;
        fish->AddComponent<Counter>();
        scroller->moving.push_back(fish);
    }
    physics->Step();
    for (auto _ : state) {
        physics->Step();
        // The diver swims on in place, so it keeps meeting what scrolls by.
        diver->Transform().SetWorldPosition(Vec2{0, 0});
    }
    state.counters["colliders"] = static_cast<double>(1 + 36 * times);
}

}  // namespace

BENCHMARK(BM_PhysicsStep)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);
