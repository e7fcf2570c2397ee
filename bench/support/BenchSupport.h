#pragma once

// What the benchmarks share: a time-per-item counter and scenes read from JSON.
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/scene/Json.h"
#include "platform/scene/ReadContext.h"
#include "platform/scene/SceneReader.h"

namespace bench {

// Seconds per item and iteration, printed with an SI prefix (850n = 850 ns).
inline void TimePerItem(benchmark::State& state, const std::string& counter, double items) {
    state.counters[counter] = benchmark::Counter(
        items, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The objects read as the roots of one scene, templates found through `templates`. A content error
// in a benchmark's own scene is a fault of the benchmark: it is printed and the program stops.
inline std::vector<std::unique_ptr<platform::SceneObject>> ReadObjects(
    const platform::Json& objects, platform::RootsScope::TemplateLookup templates = nullptr) {
    platform::RootsScope scope({}, std::move(templates));
    platform::ReadContext ctx("bench", true, &scope);
    std::vector<std::unique_ptr<platform::SceneObject>> roots;
    std::vector<platform::SceneObject*> tops;
    for (const platform::Json& object : objects) {
        roots.push_back(platform::SceneReader(ctx).ReadObject(object));
        tops.push_back(roots.back().get());
    }
    scope.SetRoots(tops);
    ctx.ResolveDeferred();
    if (!ctx.Ok()) {
        std::fprintf(stderr, "bench scene: %s\n", ctx.Errors().front().c_str());
        std::abort();
    }
    return roots;
}

// A pretend-play scene: its starter, its game controller, and a canvas whose "Main" holds the objects.
inline platform::Json PretendScene(platform::Json objects) {
    platform::Json scene = platform::Json::parse(R"([
      {"name": "SceneStarter", "components": [{"type": "SceneStarter", "m_sceneControllerObjs": ["Controller"]}]},
      {"name": "Controller", "components": [{"type": "PtdGameController", "m_mainScreen": "Canvas/Main",
                                             "m_objectRoot": "Canvas/Main", "m_layerGroup": "Canvas/Main"}]},
      {"name": "Canvas", "children": [{"name": "Main", "children": []}]}
    ])");
    scene[2]["children"][0]["children"] = std::move(objects);
    return scene;
}

}  // namespace bench
