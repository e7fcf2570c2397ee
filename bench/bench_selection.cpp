// Selection strips: a strip built at scene start from a folder of 50, 200 and 800 pictures (the
// pictures decoded as on a first entry, and found in the sprite cache as on a later one), and
// one tap's selection through real pointer input on each. Both must grow linearly.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/BenchSupport.h"
#include "platform/core/World.h"
#include "platform/input/PointerRouter.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/services/DataFolder.h"
#include "platform/services/Log.h"
#include "platform/ui/Canvas.h"
#include "tests/support/PictureFiles.h"
#include "tests/support/ScratchFolder.h"

namespace {

using platform::Json;

constexpr float kPictureStep = 60.0f;

const Json kBoot = Json::parse(R"([
  {"name": "Engine", "components": [{"type": "QrvEngine", "m_systemTemplates": ["GamePersisters"]}]}
])");
const Json kPersisters = Json::parse(R"({
  "name": "GamePersisters",
  "components": [{"type": "GamePersisters"}],
  "children": [{"name": "PtdPersister", "components": [{"type": "PtdPersister"}]}]
})");

// A strip across the screen's centre over the folder "pics", its pictures 60 apart from x = 0.
Json StripObjects() {
    return Json::parse(R"([{"name": "Strip", "rect": {"size": [1200, 80]}, "components": [{"type": "Image"},
      {"type": "PtdObject"}, {"type": "PtdSelection", "m_reference": "Canvas/Main/Strip/Picture", "m_spriteFolder": "pics",
       "m_pictureStep": [60, 0], "m_maxSize": 50, "m_limit": [-50000, 0], "m_hasSelectedEv": true, "m_senderId": "strip"}],
      "children": [{"name": "Picture", "rect": {"size": [50, 50]}, "components": [{"type": "Image"}]}]}])");
}

// The start scene with the engine and its persisters, the strip's scene, and an empty one.
class StripScenes : public platform::ISceneSource {
public:
    StripScenes() { templates_["GamePersisters"] = std::move(Read(Json::array({kPersisters})).front()); }

    std::optional<BuiltScene> Build(std::string_view name) override {
        BuiltScene scene;
        if (name == "Boot") scene.roots = Read(kBoot);
        if (name == "Strip") scene.roots = Read(bench::PretendScene(StripObjects()));
        return scene;
    }

private:
    std::vector<std::unique_ptr<platform::SceneObject>> Read(const Json& objects) {
        return bench::ReadObjects(objects, [this](std::string_view name) -> const platform::SceneObject* {
            auto it = templates_.find(std::string(name));
            return it == templates_.end() ? nullptr : it->second.get();
        });
    }

    std::map<std::string, std::unique_ptr<platform::SceneObject>> templates_;
};

// The program started over a folder of `pictures` small pictures, ready to enter the strip's scene.
class StripProgram {
public:
    explicit StripProgram(int pictures) : router_(world_) {
        platform::SetLogLevel(platform::LogLevel::Error);
        platform::UsePersistentDataPath(data_.Path());
        for (int i = 0; i < pictures; ++i) {
            platform::test::WritePicture(content_ / ("pics/p" + std::to_string(10000 + i) + ".png"), 32, 32);
        }
        sprites_ =
            std::make_unique<platform::SpriteLibrary>(std::vector<std::filesystem::path>{content_.Path()});
        platform::SetSprites(sprites_.get());
        world_.SetSceneSource(&scenes_);
        Enter("Boot");
    }
    ~StripProgram() {
        world_.Shutdown();
        platform::SetSprites(nullptr);
        platform::UsePersistentDataPath({});
    }

    void Enter(const char* scene) {
        world_.LoadScene(scene);
        world_.EndFrame();
        world_.Update(1.0f / 60.0f);
    }
    // Leaves the strip for the start scene and forgets the decoded pictures, as before a first entry.
    void Forget() {
        Enter("Boot");
        sprites_->ReleaseUnused();
    }
    // A tap on the screen point, as the window would deliver it.
    void Tap(platform::Vec2 at) {
        platform::Input& input = world_.GetInput();
        input.PointerDown(0, at);
        input.BeginFrame();
        router_.Dispatch(input);
        input.PointerUp(0, at);
        input.BeginFrame();
        router_.Dispatch(input);
    }
    platform::World& World() { return world_; }

private:
    platform::test::ScratchFolder data_;
    platform::test::ScratchFolder content_;
    std::unique_ptr<platform::SpriteLibrary> sprites_;
    StripScenes scenes_;
    platform::World world_;
    platform::PointerRouter router_;
};

void PerPicture(benchmark::State& state) {
    bench::TimePerItem(state, "per_picture", static_cast<double>(state.range(0)));
    state.SetComplexityN(state.range(0));
}

// First entry: every picture decoded from its file, copied from the template and placed.
void BM_StripBuiltAtFirstEntry(benchmark::State& state) {
    StripProgram program(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        program.Forget();
        state.ResumeTiming();
        program.Enter("Strip");
    }
    PerPicture(state);
}

// A later entry: the pictures come from the sprite cache.
void BM_StripBuiltAtLaterEntry(benchmark::State& state) {
    StripProgram program(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        program.Enter("Boot");
        state.ResumeTiming();
        program.Enter("Strip");
    }
    PerPicture(state);
}

// One tap on the strip: hit testing, the nearest picture among all of them, and the event.
void BM_SelectionTap(benchmark::State& state) {
    StripProgram program(static_cast<int>(state.range(0)));
    program.Enter("Strip");
    platform::LayoutRootCanvases(program.World());
    const platform::Vec2 centre = program.World().ScreenSize() * 0.5f;
    for (auto _ : state) program.Tap(centre + platform::Vec2{kPictureStep * 3, 0});
    PerPicture(state);
}

BENCHMARK(BM_StripBuiltAtFirstEntry)
    ->Arg(50)
    ->Arg(200)
    ->Arg(800)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StripBuiltAtLaterEntry)
    ->Arg(50)
    ->Arg(200)
    ->Arg(800)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelectionTap)
    ->Arg(50)
    ->Arg(200)
    ->Arg(800)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
