// Dress-up: the scene's start, from its load to its first frame, with a roster of 1 and of 12
// characters (every slot's icon wears all 17 parts, each a 256 px picture decoded from the data
// folder), and one part change on the doll: off, decode, on. The start must grow linearly with
// the roster; a part change must stay under 8 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "bench/support/BenchSupport.h"
#include "platform/archive/ZipArchive.h"
#include "platform/core/World.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/scene/ContentCatalog.h"
#include "platform/scene/Templates.h"
#include "platform/services/DataFolder.h"
#include "platform/services/Log.h"
#include "platform/ui/Canvas.h"
#include "src/core/JsonDataSerializer.h"
#include "src/modifier/ModifierConstants.h"
#include "src/modifier/PtdCharacterModPersister.h"
#include "src/modifier/PtdModifierComponent.h"
#include "tests/support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;
using tumblewick::modifier::ModifierComponent;

// The game's dress-up scene and templates over a start scene with only the persisters, and the
// built gameplay pack unpacked into the data folder.
class DressUpProgram {
public:
    explicit DressUpProgram(int characters) {
        platform::SetLogLevel(platform::LogLevel::Error);
        platform::UsePersistentDataPath(data_.Path());
        const auto pack = platform::ZipArchive::OpenFile(fs::path(POSY_BUILD_DIR) / "packs/gameplay.zip");
        ok_ = pack && pack->ExtractAll(data_.Path()).ok;
        fs::create_directories(content_ / "scenes");
        fs::create_directories(content_ / "templates");
        fs::create_symlink(POSY_SOURCE_DIR "/content/scenes/DressUp.json", content_ / "scenes/DressUp.json");
        fs::create_symlink(POSY_SOURCE_DIR "/content/templates/dressup", content_ / "templates/dressup");
        fs::create_symlink(POSY_SOURCE_DIR "/content/templates/systems", content_ / "templates/systems");
        platform::test::WriteText(content_ / "scenes/build.json",
                                  R"({"scenes": ["DressUp", "Lobby", "Boot"], "start": "Boot"})");
        platform::test::WriteText(
            content_ / "scenes/Boot.json",
            R"({"objects": [{"name": "Engine", "components": [{"type": "QrvEngine", "m_systemTemplates": ["systems/GamePersisters"]}]}]})");
        tumblewick::modifier::CharacterModPersisterData roster;
        const tumblewick::modifier::ModifierConstants constants;
        for (int i = 0; i < characters; ++i) roster.AddCharacter(*constants.GetDefaultCharacter(i % 3));
        quorvane::core::JsonDataSerializer serializer;
        ok_ = ok_ && serializer.Save(roster, tumblewick::modifier::PtdCharacterModPersister::GetPath());
        catalog_ = std::make_unique<platform::ContentCatalog>(content_.Path());
        std::vector<std::string> errors;
        ok_ = ok_ && catalog_->LoadBuildList(errors);
        sprites_ = std::make_unique<platform::SpriteLibrary>(
            std::vector<fs::path>{fs::path(POSY_SOURCE_DIR) / "content/sprites",
                                  fs::path(POSY_BUILD_DIR) / "content/sprites", data_.Path()});
        platform::SetSprites(sprites_.get());
        platform::SetTemplates(catalog_.get());
        world_.SetScreenSize({1280, 720});
        world_.SetSceneSource(catalog_.get());
        Load("Boot");
    }
    ~DressUpProgram() {
        platform::SetTemplates(nullptr);
        platform::SetSprites(nullptr);
    }

    bool Ok() const { return ok_; }
    // Loaded at the end of a frame and run to its first frame, as a door does.
    void Load(const char* scene) {
        world_.LoadScene(scene);
        world_.EndFrame();
        platform::LayoutRootCanvases(world_);
        world_.Update(1.0f / 60.0f);
        world_.EndFrame();
    }
    tumblewick::modifier::PtdModifierComponent* Hair() {
        platform::SceneObject* hair = world_.FindPath("Canvas/Main/Doll/Hair");
        return hair ? hair->GetComponent<tumblewick::modifier::PtdModifierComponent>() : nullptr;
    }

private:
    platform::test::ScratchFolder data_;
    platform::test::ScratchFolder content_;
    std::unique_ptr<platform::ContentCatalog> catalog_;
    std::unique_ptr<platform::SpriteLibrary> sprites_;
    platform::World world_;
    bool ok_ = false;
};

void BM_DressUpStart(benchmark::State& state) {
    DressUpProgram program(static_cast<int>(state.range(0)));
    if (!program.Ok()) {
        state.SkipWithError("the built gameplay pack is missing: build the content pipeline first");
        return;
    }
    for (auto _ : state) program.Load("DressUp");
    // The doll and every icon wear their 17 parts.
    bench::TimePerItem(state, "per_part", 17.0 * static_cast<double>(state.range(0) + 1));
}
BENCHMARK(BM_DressUpStart)->Arg(1)->Arg(12)->Unit(benchmark::kMillisecond);

void BM_DressUpPartChange(benchmark::State& state) {
    DressUpProgram program(1);
    if (!program.Ok()) {
        state.SkipWithError("the built gameplay pack is missing: build the content pipeline first");
        return;
    }
    program.Load("DressUp");
    tumblewick::modifier::PtdModifierComponent* hair = program.Hair();
    if (!hair) {
        state.SkipWithError("the dress-up scene has no hair");
        return;
    }
    int n = 0;
    for (auto _ : state) hair->SetComponent(ModifierComponent(1 + (n++ % 35), true));
}
BENCHMARK(BM_DressUpPartChange)->Unit(benchmark::kMillisecond);

}  // namespace
