// Arranged and moving children: one frame of a scene whose 100, 400 and 1600 children are spread
// evenly over stacks, rows, paths and followers, which must grow linearly; and the arrangement
// made again when one child joins a row of that many, no worse than n log n (the row's sort).
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/BenchSupport.h"
#include "platform/core/World.h"
#include "platform/services/DataFolder.h"
#include "platform/services/Log.h"
#include "tests/support/ScratchFolder.h"

namespace {

using platform::Json;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kGroup = 10;  // children of each stack, row and path

const Json kBoot = Json::parse(R"([
  {"name": "Engine", "components": [{"type": "QrvEngine", "m_systemTemplates": ["GamePersisters"]}]}
])");
const Json kPersisters = Json::parse(R"({
  "name": "GamePersisters",
  "components": [{"type": "GamePersisters"}],
  "children": [{"name": "PtdPersister", "components": [{"type": "PtdPersister"}]}]
})");

Json Children(const std::string& prefix, int count) {
    Json children = Json::array();
    for (int i = 0; i < count; ++i) {
        children.push_back(
            {{"name", prefix + std::to_string(i)},
             {"rect", {{"pos", {i * 7 % 300, i * 13 % 200}}, {"size", {20 + i % 5, 30 + i % 7}}}}});
    }
    return children;
}

Json Group(const std::string& name, const Json& component, int children) {
    return {{"name", name},
            {"components", Json::array({Json{{"type", "PtdObject"}}, component})},
            {"children", Children(name + "_", children)}};
}

// `children` children: a quarter each in stacks, rows and paths of kGroup, and as followers of
// the first path's children.
Json MixedObjects(int children) {
    const Json stack = {
        {"type", "PtdStackable"}, {"m_axis", 1}, {"m_direction", 1}, {"m_spacing", 4}, {"m_duration", 0.25}};
    const Json row = {{"type", "PtdAllignable"}, {"m_duration", 0.1}, {"m_spacing", 10}};
    const Json path = {{"type", "PtdMovable"},
                       {"m_points", Json::array({{-400, 0}, {400, 0}, {0, 300}})},
                       {"m_speed", 0.25},
                       {"m_shouldLoop", true}};
    Json objects = Json::array();
    const int groups = children / 4 / kGroup;
    for (int g = 0; g < groups; ++g) {
        objects.push_back(Group("Stack" + std::to_string(g), stack, kGroup));
        objects.push_back(Group("Row" + std::to_string(g), row, kGroup));
        objects.push_back(Group("Path" + std::to_string(g), path, kGroup));
    }
    for (int f = 0; f < groups * kGroup; ++f) {
        const std::string target = "Canvas/Main/Path0/Path0_" + std::to_string(f % kGroup);
        objects.push_back(
            {{"name", "Follower" + std::to_string(f)},
             {"components",
              Json::array({Json{{"type", "PtdObject"}},
                           Json{{"type", "PtdRotationPositionMimic"}, {"m_mimicTarget", target}},
                           Json{{"type", "PtdScaleMimic"}, {"m_mimicTarget", target}}})}});
    }
    return objects;
}

// One row of `children`, and a spare child beside it that joins and leaves it.
Json RowObjects(int children) {
    Json objects = Json::array(
        {Group("Row", {{"type", "PtdAllignable"}, {"m_duration", 0.1}, {"m_spacing", 10}}, children)});
    objects.push_back({{"name", "Spare"}, {"rect", {{"size", {20, 20}}}}});
    return objects;
}

class ArrangingScenes : public platform::ISceneSource {
public:
    explicit ArrangingScenes(Json objects) : objects_(std::move(objects)) {
        templates_["GamePersisters"] = std::move(Read(Json::array({kPersisters})).front());
    }

    std::optional<BuiltScene> Build(std::string_view name) override {
        BuiltScene scene;
        scene.roots = Read(name == "Boot" ? kBoot : bench::PretendScene(objects_));
        return scene;
    }

private:
    std::vector<std::unique_ptr<platform::SceneObject>> Read(const Json& objects) {
        return bench::ReadObjects(objects, [this](std::string_view name) -> const platform::SceneObject* {
            auto it = templates_.find(std::string(name));
            return it == templates_.end() ? nullptr : it->second.get();
        });
    }

    Json objects_;
    std::map<std::string, std::unique_ptr<platform::SceneObject>> templates_;
};

// The program started and the scene entered, its first frames played so every arrangement is made.
class ArrangingProgram {
public:
    explicit ArrangingProgram(Json objects) : scenes_(std::move(objects)) {
        platform::SetLogLevel(platform::LogLevel::Error);
        platform::UsePersistentDataPath(data_.Path());
        world_.SetSceneSource(&scenes_);
        for (const char* scene : {"Boot", "Arranging"}) {
            world_.LoadScene(scene);
            world_.EndFrame();
        }
        for (int i = 0; i < 3; ++i) Frame();
    }
    ~ArrangingProgram() {
        world_.Shutdown();
        platform::UsePersistentDataPath({});
    }

    void Frame() {
        world_.Update(kFrame);
        world_.EndFrame();
    }
    platform::SceneObject& Main() { return *world_.FindPath("Canvas/Main"); }

private:
    platform::test::ScratchFolder data_;
    ArrangingScenes scenes_;
    platform::World world_;
};

void PerChild(benchmark::State& state) {
    bench::TimePerItem(state, "per_child", static_cast<double>(state.range(0)));
    state.SetComplexityN(state.range(0));
}

// One frame: stacks and rows hold their children, paths move theirs, followers copy.
void BM_ArrangedSceneFrame(benchmark::State& state) {
    ArrangingProgram program(MixedObjects(static_cast<int>(state.range(0))));
    for (auto _ : state) program.Frame();
    PerChild(state);
}

// One child joins the row: its places are worked out anew and every child starts a glide.
void BM_RowRebuildOnJoin(benchmark::State& state) {
    ArrangingProgram program(RowObjects(static_cast<int>(state.range(0))));
    platform::SceneObject& row = *program.Main().FindChild("Row");
    platform::SceneObject& spare = *program.Main().FindChild("Spare");
    for (auto _ : state) {
        spare.SetParent(&row, true);
        program.Frame();
        state.PauseTiming();
        spare.SetParent(&program.Main(), true);
        program.Frame();
        state.ResumeTiming();
    }
    PerChild(state);
}

BENCHMARK(BM_ArrangedSceneFrame)
    ->Arg(100)
    ->Arg(400)
    ->Arg(1600)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RowRebuildOnJoin)
    ->Arg(100)
    ->Arg(400)
    ->Arg(1600)
    ->Complexity(benchmark::oNLogN)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
