// The cashier's checkout starting: from the request to load the scene "Cashier" to its first
// frame drawn, with 15 and with 60 goods in the cart (each cloned as two bags and queued), in the
// game's own content at 1280x720 with the pack in place.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/SilentAudioDevice.h"
#include "platform/core/World.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/scene/ContentCatalog.h"
#include "platform/scene/Templates.h"
#include "platform/services/DataFolder.h"
#include "platform/services/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/window/HeadlessDisplay.h"
#include "src/core/QrvEngine.h"
#include "src/supermarket/KgmAisleData.h"
#include "src/supermarket/KgmCashierMode.h"
#include "src/supermarket/KgmSystem.h"
#include "tests/support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;
const fs::path kProgram = POSY_BUILD_DIR "/posyvale";
const fs::path kContent = POSY_SOURCE_DIR "/content";
constexpr float kFrame = 1.0f / 60.0f;

// The game from its start scene to the menu, with the pack unpacked by a first start of the program.
struct Game {
    platform::test::ScratchFolder folder;
    platform::ScopedLogCapture quiet;
    std::unique_ptr<platform::Display> display = platform::OpenHeadlessDisplay(1280, 720);
    std::unique_ptr<platform::AudioDevice> audio = platform::MakeSilentAudioDevice();
    std::unique_ptr<platform::SpriteLibrary> sprites;
    platform::ContentCatalog content{kContent};
    platform::World world;

    Game() {
        const fs::path script = folder.Path() / "until_menu.json";
        std::ofstream(script) << R"([{"until_scene": "Menu", "max_frames": 600}, {"wait": 1}])";
        const pid_t child = ::fork();
        if (child == 0) {
            const std::string data = (folder.Path() / "data").string(), program = kProgram.string(),
                              run = script.string();
            ::execl(program.c_str(), program.c_str(), "--headless", "--log-level", "error", "--data-dir",
                    data.c_str(), "--script", run.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        platform::UsePersistentDataPath(folder.Path() / "data");
        platform::SetAudio(audio.get());
        sprites = std::make_unique<platform::SpriteLibrary>(
            std::vector<fs::path>{kContent / "sprites", platform::PersistentDataPath()});
        platform::SetSprites(sprites.get());
        std::vector<std::string> errors;
        content.LoadBuildList(errors);
        world.SetSceneSource(&content);
        platform::SetTemplates(&content);
        world.SetScreenSize(display->ScreenSize());
        for (int i = 0; i < 600 && world.ActiveSceneName() != "Menu"; ++i) {
            if (i == 0) world.LoadScene("Boot");
            Frame();
        }
    }
    ~Game() {
        world.Shutdown();
        platform::SetTemplates(nullptr);
        platform::SetSprites(nullptr);
        platform::SetAudio(nullptr);
        platform::UsePersistentDataPath({});
    }
    void Frame() {
        platform::LayoutRootCanvases(world);
        world.GetInput().BeginFrame();
        audio->Advance(kFrame);
        world.Update(kFrame);
        world.EndFrame();
        platform::LayoutRootCanvases(world);
        display->RenderFrame(world);
    }
    // `goods` of the fruit aisle in the cart, as a shopping visit leaves them.
    bool Cart(int goods) {
        auto* system = quorvane::core::QrvEngine::Instance()->GetSystem<tumblewick::supermarket::KgmSystem>();
        system->ClearCurrentGroceries();
        system->SelectedAisle("fruit");
        tumblewick::supermarket::KgmAisleData* aisle = system->GetAisleData("fruit");
        if (!aisle) return false;
        aisle->InitData();
        for (int i = 0; i < goods; ++i)
            system->AddCurrentGrocery(
                "fruit", aisle->GroceryItems[static_cast<size_t>(i) % aisle->GroceryItems.size()].Id);
        return true;
    }
};

void BM_CashierStart(benchmark::State& state) {
    Game game;
    if (game.world.ActiveSceneName() != "Menu") {
        state.SkipWithError("the game did not reach the menu");
        return;
    }
    const int goods = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        game.world.LoadScene("Menu");
        game.Frame();
        if (!game.Cart(goods)) {
            state.SkipWithError("no aisle data \"fruit\"");
            return;
        }
        state.ResumeTiming();
        game.world.LoadScene("Cashier");
        game.Frame();  // the load, at the end of this frame
        game.Frame();  // the scene's first frame
    }
    const auto* mode = game.world.Find("Mode")->GetComponent<tumblewick::supermarket::KgmCashierMode>();
    if (!mode || static_cast<int>(mode->StampedBags().size()) != goods)
        state.SkipWithError("the bags were not queued");
    state.counters["goods"] = goods;
}
BENCHMARK(BM_CashierStart)->Arg(15)->Arg(60)->Unit(benchmark::kMillisecond);

}  // namespace
