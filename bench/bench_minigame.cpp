// One played frame of the minigames with everything in motion: whack-a-mole with a character
// rising in every hole (9 holes in 3 groups, as authored, and 900 in 100 groups), and catching
// with every item falling (5 kinds, as authored, and 500), and dance with every arrow out on the
// track (6, as authored, and 600). Reported per hole, per item and per arrow: the goal is a cost
// per hole, per item and per arrow that stays flat from the small scene to the large one.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/support/BenchSupport.h"
#include "platform/core/World.h"
#include "platform/services/Log.h"
#include "src/minigame/catching/CatchingController.h"
#include "src/minigame/catching/CatchingItemUnit.h"
#include "src/minigame/dance/DanceController.h"
#include "src/minigame/wackamole/WackaMoleController.h"
#include "src/minigame/wackamole/WackaMoleHole.h"
#include "src/minigame/wackamole/WackaMoleHoleController.h"
#include "src/minigame/wackamole/WackaMoleUnit.h"

namespace {

using platform::Json;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kHolesPerGroup = 3;

Json Tween(const char* type, const char* id, const char* stepsKey, const char* valueKey, Json value,
           int target) {
    return {{"type", type},
            {"m_tweenData", {{"m_id", id}}},
            {"m_type", target},
            {stepsKey,
             {{{valueKey, value},
               {"m_tween", {{"m_timeData", {{"m_duration", {{"m_min", 0.6}, {"m_max", 0.6}}}}}}}}}}};
}

// The frame's panels: the end panel it needs, and nothing else.
Json Panels() {
    return Json::parse(
        R"({"name": "End", "active": false, "components": [{"type": "PtdMinigameEndPanel"}]})");
}

Json Scene(Json controller, Json main) {
    Json scene = Json::array();
    scene.push_back(
        {{"name", "SceneStarter"},
         {"components", {{{"type", "SceneStarter"}, {"m_sceneControllerObjs", {"Controller"}}}}}});
    scene.push_back({{"name", "Camera"}, {"components", {{{"type", "Camera"}, {"orthographicSize", 5}}}}});
    controller.update({{"persisterId", "bench"},
                       {"endPanel", "Canvas/End"},
                       {"havePlayDuration", false},
                       {"gameDuration", 0},
                       {"renderCamera", "Camera"}});
    scene.push_back({{"name", "Controller"}, {"components", {controller}}});
    scene.push_back({{"name", "Canvas"},
                     {"components", {{{"type", "Canvas"}, {"renderMode", 1}, {"camera", "Camera"}}}},
                     {"children", {{{"name", "Main"}, {"children", main}}, Panels()}}});
    return scene;
}

// A scene read into a world and started, its first frame played.
class Program {
public:
    explicit Program(const Json& scene) {
        platform::SetLogLevel(platform::LogLevel::Error);
        for (auto& root : bench::ReadObjects(scene)) world_.AddRoot(std::move(root));
        world_.Update(kFrame);
        world_.EndFrame();
    }
    template <class T>
    T& Get(const char* path) {
        return *world_.FindPath(path)->GetComponent<T>();
    }

private:
    platform::World world_;
};

Json Unit(const std::string& name, int score) {
    return {{"name", name},
            {"rect", {{"pos", {0, -250}}, {"size", {140, 140}}}},
            {"components",
             {{{"type", "Image"}},
              {{"type", "WackaMoleUnit"}, {"scorePoint", score}},
              Tween("TweenScale", "tw_hit", "m_scaleData", "m_scale", {1, 0.8}, 2)}}};
}

Json Hole(int index) {
    Json units = Json::array({Unit("Hamster", 10), Unit("Chipmunk", 20), Unit("Hedgehog", -10)});
    Json label = {{"name", "Label"},
                  {"components",
                   {{{"type", "Text"}},
                    Tween("TweenMove", "tw_score", "m_moveData", "m_pos", {0, 60}, 2),
                    Tween("TweenFade", "tw_score", "m_fadeData", "m_alpha", 0, 3)}}};
    return {
        {"name", "Hole" + std::to_string(index)},
        {"components", {{{"type", "WackaMoleHole"}, {"twOnTap", "tw_score"}}}},
        {"children", {{{"name", "Box"}, {"components", {{{"type", "Mask"}}}}, {"children", units}}, label}}};
}

void BM_WackaMoleFrame(benchmark::State& state) {
    const int groups = static_cast<int>(state.range(0));
    Json rows = Json::array();
    Json paths = Json::array();
    for (int g = 0; g < groups; ++g) {
        Json holes = Json::array();
        for (int h = 0; h < kHolesPerGroup; ++h) holes.push_back(Hole(h));
        const std::string name = "Row" + std::to_string(g);
        rows.push_back(
            {{"name", name}, {"components", {{{"type", "WackaMoleHoleController"}}}}, {"children", holes}});
        paths.push_back("Canvas/Main/" + name);
    }
    // Characters rise for the whole run, so every hole stays busy and every tween runs.
    Program program(
        Scene({{"type", "WackaMoleController"}, {"holeController", paths}, {"showSpeedSecond", 1e6}}, rows));
    auto& controller = program.Get<tumblewick::wackamole::WackaMoleController>("Controller");
    controller.StartGame();
    for (tumblewick::wackamole::WackaMoleHoleController* group : controller.holeController)
        for (tumblewick::wackamole::WackaMoleHole* hole : group->Holes()) hole->ShowUnit();
    for (auto _ : state) controller.UpdateSceneController(kFrame);
    bench::TimePerItem(state, "per_hole", groups * kHolesPerGroup);
}

void BM_CatchingFrame(benchmark::State& state) {
    const int kinds = static_cast<int>(state.range(0));
    Json items = Json::array();
    for (int k = 0; k < kinds; ++k) items.push_back({{"img", nullptr}, {"scoreGain", 10}});
    // A play area too tall to fall out of and a bag below it all: every item falls, passing the bag.
    Json area = {{"name", "Area"},
                 {"rect", {{"size", {1280, 1e7}}}},
                 {"children",
                  {{{"name", "Item"},
                    {"rect", {{"size", {128, 128}}}},
                    {"components", {{{"type", "Image"}}, {{"type", "CatchingItemUnit"}}}}},
                   {{"name", "Catcher"},
                    {"rect", {{"pos", {0, -4e6}}}},
                    {"children", {{{"name", "Bag"}, {"rect", {{"pos", {100, 0}}}}}}}}}}};
    Json touch = {{"name", "Touch"}, {"components", {{{"type", "CatchingUserInput"}}}}};
    Program program(Scene({{"type", "CatchingController"},
                           {"m_itemSprites", items},
                           {"m_itemTemplate", "Canvas/Main/Area/Item"},
                           {"m_gameplayArea", "Canvas/Main/Area"},
                           {"m_mainSubject", "Canvas/Main/Area/Catcher"},
                           {"m_bowl", "Canvas/Main/Area/Catcher/Bag"},
                           {"m_userInput", "Canvas/Main/Touch"},
                           // Nothing is caught here, so no effect is wanted.
                           {"onCatchFx", ""}},
                          Json::array({area, touch})));
    auto& controller = program.Get<tumblewick::posyvale::CatchingController>("Controller");
    controller.StartGame();
    for (int k = 1; k < kinds; ++k) controller.ItemSpawn();
    for (auto _ : state) controller.UpdateSceneController(kFrame);
    bench::TimePerItem(state, "per_item", kinds);
}

void BM_DanceFrame(benchmark::State& state) {
    const int arrows = static_cast<int>(state.range(0));
    Json track = {{"name", "Track"},
                  {"rect", {{"anchorMin", {0, 1}}, {"anchorMax", {1, 1}}, {"size", {0, 270}}}},
                  {"children",
                   {{{"name", "Arrow"},
                     {"rect", {{"anchors", {0, 1}}, {"size", {84, 84}}}},
                     {"components",
                      {{{"type", "Image"}},
                       {{"type", "DanceArrow"}, {"models", {{{"direction", 0}, {"sprite", nullptr}}}}}}}}}}};
    // Arrows enter every frame and barely move, so the whole pool ends up out on the track.
    Program program(Scene({{"type", "DanceController"},
                           {"arrowTemplate", "Canvas/Main/Track/Arrow"},
                           {"parentArrow", "Canvas/Main/Track"},
                           {"maxCloneArrow", arrows},
                           {"delayBetweenArrow", 1e-4},
                           {"speedArrow", 1e-3},
                           {"sfxCorrect", {"", "", "", ""}}},
                          Json::array({track})));
    auto& controller = program.Get<tumblewick::posyvale::DanceController>("Controller");
    controller.StartGame();
    for (int a = 1; a < arrows; ++a) controller.UpdateSceneController(kFrame);
    if (static_cast<int>(controller.ActiveArrows().size()) != arrows)
        state.SkipWithError("the track is not full");
    for (auto _ : state) controller.UpdateSceneController(kFrame);
    bench::TimePerItem(state, "per_arrow", arrows);
}

BENCHMARK(BM_WackaMoleFrame)->Arg(3)->Arg(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CatchingFrame)->Arg(5)->Arg(500)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DanceFrame)->Arg(6)->Arg(600)->Unit(benchmark::kMicrosecond);

}  // namespace
