// Collision cost against the number of colliders (50, 200 and 800 shelves, each as wide
// as the scene, so every one is a candidate of every released toy): one frame of the
// collision, ground and layer controllers while 50 toys fall, and the task one release
// builds. The "per_collider" figures stay level between the sizes while the cost is
// linear in the colliders.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/BenchSupport.h"
#include "platform/core/World.h"
#include "platform/services/Log.h"
#include "src/pretend/PtdGameController.h"
#include "src/pretend/components/PtdCollisionController.h"
#include "src/pretend/components/PtdGroundController.h"
#include "src/pretend/components/PtdLayerController.h"

namespace {

using platform::Json;
using quorvane::pretend::IComponent;
using quorvane::pretend::PtdGameController;
using quorvane::pretend::PtdObject;

constexpr int kToys = 50;
constexpr float kFrame = 1.0f / 60.0f;

Json Rect(double x, double y, double width, double height) {
    return {{"pos", {x, y}}, {"size", {width, height}}};
}

// A pretend object whose own rectangle is its collider area and its layer area. No
// triggers: a pair that overlaps is tested but never fires, so tasks stay pending.
Json CollidingObject(const std::string& name, const Json& rect, Json extraComponents) {
    const std::string area = "Canvas/Main/" + name;
    Json components = Json::array({{{"type", "PtdObject"}, {"m_isSaveable", false}},
                                   {{"type", "PtdCollider"},
                                    {"m_colliders", Json::array({{{"m_id", name}, {"m_area", area}}})},
                                    {"m_collisionTriggers", Json::array()}},
                                   {{"type", "PtdLayerable"}, {"m_layerableArea", area}}});
    for (Json& component : extraComponents) components.push_back(std::move(component));
    return {{"name", name}, {"rect", rect}, {"components", components}};
}

std::string ShelfName(int n) {
    return "Shelf" + std::to_string(n);
}
std::string ToyName(int n) {
    return "Toy" + std::to_string(n);
}

// Shelves stacked over the scene's height, toys above them, and a floor beside the fall
// so the toys never land and every frame does the same work.
Json CollisionScene(int shelves) {
    Json main = Json::array();
    for (int n = 0; n < shelves; ++n) {
        main.push_back(
            CollidingObject(ShelfName(n), Rect(0, 400.0 - 800.0 * n / shelves, 1000, 20), Json::array()));
    }
    for (int n = 0; n < kToys; ++n) {
        main.push_back(CollidingObject(ToyName(n), Rect((n * 37) % 800 - 400, 450, 60, 60),
                                       Json::array({{{"type", "PtdGravityable"}}})));
    }
    main.push_back({{"name", "Floor"},
                    {"rect", Rect(5000, -480, 1000, 40)},
                    {"components",
                     {{{"type", "PtdObject"}, {"m_isSaveable", false}},
                      {{"type", "PtdGroundable"}, {"m_groundArea", "Canvas/Main/Floor"}}}}});
    return bench::PretendScene(std::move(main));
}

class GeneratedScene : public platform::ISceneSource {
public:
    explicit GeneratedScene(int shelves) : shelves_(shelves) {}

    std::optional<BuiltScene> Build(std::string_view) override {
        BuiltScene scene;
        scene.roots = bench::ReadObjects(CollisionScene(shelves_));
        return scene;
    }

private:
    int shelves_;
};

// The scene started by its game controller, and a collision, ground and layer controller
// of our own fed every pretend component of it, so they can be stepped without the rest
// of the frame (object updates, the engine's frame).
class CollisionBench {
public:
    explicit CollisionBench(int shelves) : scene_(shelves) {
        {
            // Without the engine's systems the game controller notes that nothing is saved.
            platform::ScopedLogCapture quiet;
            world_.SetSceneSource(&scene_);
            world_.LoadScene("Bench");
            world_.EndFrame();
        }
        game_ = world_.Find("Controller")->GetComponent<PtdGameController>();
        collision_ = std::make_unique<quorvane::pretend::PtdCollisionController>(*game_);
        ground_ = std::make_unique<quorvane::pretend::PtdGroundController>(*game_);
        layer_ = std::make_unique<quorvane::pretend::PtdLayerController>(game_->m_layerGroup);
        for (int n = 0; n < shelves; ++n) Retain(Object(ShelfName(n)));
        for (int n = 0; n < kToys; ++n) Retain(Object(ToyName(n)));
        Retain(Object("Floor"));
    }

    PtdObject& Object(const std::string& id) const {
        PtdObject* obj = game_->GetObjectById(id);
        if (!obj) std::abort();
        return *obj;
    }

    // What a drop does: the controllers are told, then the object is out of action.
    void Release(PtdObject& toy) {
        collision_->ProcessInteraction(toy);
        ground_->ProcessInteraction(toy);
        toy.SetIsInAction(false);
    }

    void Frame() {
        collision_->UpdateController(kFrame);
        ground_->UpdateController(kFrame);
        layer_->UpdateController(kFrame);
    }

    quorvane::pretend::PtdCollisionController& Collision() { return *collision_; }

private:
    void Retain(PtdObject& obj) {
        for (IComponent* comp : obj.ComponentSystem().Components()) {
            collision_->RetainComponent(*comp);
            ground_->RetainComponent(*comp);
            layer_->RetainComponent(*comp);
        }
    }

    GeneratedScene scene_;
    platform::World world_;
    PtdGameController* game_ = nullptr;
    // Made once the game controller they report to exists.
    std::unique_ptr<quorvane::pretend::PtdCollisionController> collision_;
    std::unique_ptr<quorvane::pretend::PtdGroundController> ground_;
    std::unique_ptr<quorvane::pretend::PtdLayerController> layer_;
};

void PerCollider(benchmark::State& state, int colliders) {
    bench::TimePerItem(state, "per_collider", colliders);
    state.SetComplexityN(colliders);
}

// Every toy falling with a pending task against every shelf: 50 x N pairs a frame.
void BM_ControllersFrame(benchmark::State& state) {
    const int shelves = static_cast<int>(state.range(0));
    CollisionBench bench(shelves);
    for (int n = 0; n < kToys; ++n) bench.Release(bench.Object(ToyName(n)));
    for (auto _ : state) bench.Frame();
    PerCollider(state, shelves);
}

// One release's task, then ended and dropped as a landing does, so tasks do not pile up
// over the iterations. The candidates are sought among every collider: the N shelves and
// the toys' own, so those count too.
void BM_BuildCollisionTask(benchmark::State& state) {
    const int shelves = static_cast<int>(state.range(0));
    CollisionBench bench(shelves);
    PtdObject& toy = bench.Object(ToyName(0));
    IComponent& landed = *toy.ComponentSystem().Components().front();
    for (auto _ : state) {
        bench.Collision().ProcessInteraction(toy);
        bench.Collision().OnProcessedComponent(landed);
        bench.Collision().UpdateController(kFrame);
    }
    PerCollider(state, shelves + kToys);
}

BENCHMARK(BM_ControllersFrame)
    ->Arg(50)
    ->Arg(200)
    ->Arg(800)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildCollisionTask)
    ->Arg(50)
    ->Arg(200)
    ->Arg(800)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
