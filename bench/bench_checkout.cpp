// The cashier's checkout starting: from the request to load the scene "Cashier" to its first
// frame drawn, with 15 and with 60 goods in the cart (each cloned as two bags and queued), in the
// game's own content at 1280x720 with the pack in place.
#include <benchmark/benchmark.h>

#include <cstddef>

#include "bench/support/GameSession.h"
#include "src/core/QrvEngine.h"
#include "src/supermarket/KgmAisleData.h"
#include "src/supermarket/KgmCashierMode.h"
#include "src/supermarket/KgmSystem.h"

namespace {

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
            "fruit", aisle->GroceryItems[static_cast<std::size_t>(i) % aisle->GroceryItems.size()].Id);
    return true;
}

void BM_CashierStart(benchmark::State& state) {
    bench::GameSession game("Menu");
    if (game.world.ActiveSceneName() != "Menu") {
        state.SkipWithError("the game did not reach the menu");
        return;
    }
    const int goods = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        game.world.LoadScene("Menu");
        game.Frame();
        if (!Cart(goods)) {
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
