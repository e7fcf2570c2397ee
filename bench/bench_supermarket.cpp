// Supermarket scenes: the start of a shopping aisle, from its load request to the end of its first
// frame (every rack's goods cloned at start), with 12 racks of 5, 10 and 20 goods; and one frame of
// the rotten-food scene with 8, 32 and 128 pulsing goods while the hand points at the bin. Both are
// the game's own scenes with more racks or goods; the cost per good ("per_good") should stay flat,
// 4x the goods costing no more than 4.5x the time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "bench/support/BenchSupport.h"
#include "platform/anim/AnimationLibrary.h"
#include "platform/audio/SilentAudioDevice.h"
#include "platform/core/World.h"
#include "platform/scene/ContentCatalog.h"
#include "platform/services/DataFolder.h"
#include "platform/services/Log.h"
#include "platform/services/Settings.h"
#include "platform/ui/Canvas.h"
#include "tests/support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;
using platform::Json;

const fs::path kContent = POSY_SOURCE_DIR "/content";
constexpr float kFrame = 1.0f / 60.0f;

Json ReadScene(const std::string& name) {
    std::ifstream in(kContent / "scenes" / (name + ".json"));
    std::stringstream text;
    text << in.rdbuf();
    return Json::parse(text.str());
}

// The object of this name among the children, or the end.
Json& Child(Json& object, const std::string& name) {
    for (Json& child : object["children"]) {
        if (child.value("name", "") == name) return child;
    }
    std::fprintf(stderr, "bench scene: no child %s\n", name.c_str());
    std::abort();
}

// The game's fruit aisle with 12 racks, each stacking `goods` goods of the aisle.
Json ShoppingAisle(int goods) {
    Json scene = ReadScene("Aisle_Fruit");
    Json& mode = Child(Child(scene["objects"][2], "Main"), "Mode");
    mode["components"][1]["m_maxItem"] = goods;
    Json& aisle = Child(mode, "Aisle");
    const Json rack = Child(aisle, "Rack1");
    Json children = Json::array();
    for (Json& child : aisle["children"]) {
        if (child.value("name", "").rfind("Rack", 0) != 0) children.push_back(child);
    }
    const char* fruit[] = {"apple", "banana", "pear", "orange", "lemon", "strawberry"};
    for (int i = 0; i < 12; ++i) {
        Json copy = rack;
        const std::string name = "Rack" + std::to_string(i + 1);
        copy["name"] = name;
        copy["rect"]["pos"][0] = -1100 + 200 * i;
        copy["components"][1]["m_template"] = "Canvas/Main/Mode/Aisle/" + name + "/Item";
        copy["components"][1]["m_id"] = fruit[i % 6];
        children.push_back(copy);
    }
    aisle["children"] = children;
    return scene;
}

// The game's rotten-food scene whose first segment holds `goods` rotten goods, every one drawn.
Json RottenAisle(int goods) {
    Json scene = ReadScene("Rotten");
    Json& mode = Child(Child(scene["objects"][2], "Main"), "Mode");
    Json& segment = Child(Child(mode, "Aisle"), "Segment1");
    segment["components"][0]["m_maxItem"] = goods;
    const Json rotten = Child(segment, "Rotten1");
    Json children = Json::array();
    for (int i = 0; i < goods; ++i) {
        Json copy = rotten;
        copy["name"] = "Rotten" + std::to_string(i + 1);
        copy["rect"]["pos"] = {-1100 + (i % 16) * 70, 140 - (i / 16) * 25};
        children.push_back(copy);
    }
    segment["children"] = children;
    return scene;
}

// The program over a content folder of the game's templates and animations, these scenes and
// empty ones to leave them for,
// started with the supermarket's engine systems, sounds from the built clips on a silent device.
struct Program {
    platform::test::ScratchFolder folder;
    platform::ScopedLogCapture quiet;
    std::unique_ptr<platform::AudioDevice> audio = platform::MakeSilentAudioDevice();
    platform::AnimationLibrary animations{kContent / "animations"};
    std::unique_ptr<platform::ContentCatalog> content;
    platform::World world;

    explicit Program(const std::vector<std::pair<std::string, Json>>& scenes) {
        const fs::path root = folder / "content";
        fs::create_directories(root / "scenes");
        fs::create_directory_symlink(kContent / "templates", root / "templates");
        std::string list = R"("Empty", "Lobby")";
        for (const auto& [name, scene] : scenes) {
            list += ", \"" + name + "\"";
            std::ofstream(root / "scenes" / (name + ".json")) << scene.dump();
        }
        std::ofstream(root / "scenes/build.json")
            << R"({"scenes": [)" << list << R"(, "Boot"], "start": "Boot"})";
        for (const char* empty : {"Empty", "Lobby"})
            std::ofstream(root / "scenes" / (std::string(empty) + ".json")) << R"({"objects": []})";
        std::ofstream(root / "scenes/Boot.json") << R"({"objects": [{"name": "Engine", "components": [
            {"type": "QrvEngine", "m_systemTemplates": ["systems/GamePersisters", "systems/AudioSystem",
                                                        "systems/KgmSystem"]}]}]})";
        platform::UsePersistentDataPath(folder / "data");
        platform::SetAudio(audio.get());
        platform::SetAnimations(&animations);
        platform::SetSetting("sounds_dir", std::string(POSY_BUILD_DIR) + "/content/sounds");
        content = std::make_unique<platform::ContentCatalog>(root);
        std::vector<std::string> errors;
        content->LoadBuildList(errors);
        world.SetSceneSource(content.get());
        world.SetScreenSize({1280, 720});
        Load("Boot");
    }
    ~Program() {
        world.Shutdown();
        platform::SetAnimations(nullptr);
        platform::SetAudio(nullptr);
        platform::UsePersistentDataPath({});
    }
    void Frame() {
        platform::LayoutRootCanvases(world);
        world.GetInput().BeginFrame();
        audio->Advance(kFrame);
        world.Update(kFrame);
        world.EndFrame();
    }
    // Requested, built at the end of the frame, then its first frame.
    void Load(const std::string& scene) {
        world.LoadScene(scene);
        world.EndFrame();
        Frame();
    }
};

void BM_ShoppingAisleStart(benchmark::State& state) {
    const int goods = static_cast<int>(state.range(0));
    Program program({{"Shop", ShoppingAisle(goods)}});
    for (auto _ : state) {
        program.Load("Empty");
        const auto began = std::chrono::steady_clock::now();
        program.Load("Shop");
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count());
        if (program.world.ActiveSceneName() != "Shop") {
            state.SkipWithError("the aisle did not load");
            return;
        }
    }
    bench::TimePerItem(state, "per_good", 12.0 * goods);
}
BENCHMARK(BM_ShoppingAisleStart)->Arg(5)->Arg(10)->Arg(20)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_RottenFrame(benchmark::State& state) {
    const int goods = static_cast<int>(state.range(0));
    Program program({{"Rotten", RottenAisle(goods)}});
    program.Load("Rotten");
    if (program.world.ActiveSceneName() != "Rotten") {
        state.SkipWithError("the scene did not load");
        return;
    }
    for (auto _ : state) program.Frame();
    bench::TimePerItem(state, "per_good", goods);
}
BENCHMARK(BM_RottenFrame)->Arg(8)->Arg(32)->Arg(128)->Unit(benchmark::kMicrosecond);

}  // namespace
