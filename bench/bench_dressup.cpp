// Dress-up: the scene's start, from its load to its first frame, with a roster of 1, 6 and 12
// characters (every slot's icon wears all 17 parts, each a 256 px picture decoded from the data
// folder), and one part change on the doll: off, decode, on. The start must grow linearly with
// the roster; a part change must stay under 8 ms.
#include <benchmark/benchmark.h>

#include "bench/support/BenchSupport.h"
#include "bench/support/GameSession.h"
#include "src/core/GamePersisters.h"
#include "src/core/QrvEngine.h"
#include "src/modifier/ModifierConstants.h"
#include "src/modifier/PtdCharacterModPersister.h"
#include "src/modifier/PtdModifierComponent.h"

namespace {

using tumblewick::modifier::ModifierComponent;
using tumblewick::modifier::PtdCharacterModPersister;

// The game in dress-up with a roster of `characters`, the default looks in turn, saved as the
// Add button saves them.
struct DressUp {
    bench::GameSession game{"DressUp"};

    explicit DressUp(int characters) {
        auto* persisters = quorvane::core::QrvEngine::Instance()->GetSystem<quorvane::core::GamePersisters>();
        roster = persisters ? persisters->GetPersister<PtdCharacterModPersister>() : nullptr;
        if (!roster) return;
        const tumblewick::modifier::ModifierConstants constants;
        for (int i = roster->TotalSavedCharacter(); i < characters; ++i) {
            roster->AddCharacter(*constants.GetDefaultCharacter(i % 3));
        }
        Start();
    }
    bool Ok(int characters) const {
        return game.world.ActiveSceneName() == "DressUp" && roster &&
               roster->TotalSavedCharacter() == characters;
    }
    // Loaded at the end of a frame, as a door does, and played to its first frame.
    void Start() {
        game.world.LoadScene("DressUp");
        game.Frame();
        game.Frame();
    }
    tumblewick::modifier::PtdModifierComponent* Hair() const {
        platform::SceneObject* hair = game.world.FindPath("Canvas/Main/Doll/Hair");
        return hair ? hair->GetComponent<tumblewick::modifier::PtdModifierComponent>() : nullptr;
    }

    PtdCharacterModPersister* roster = nullptr;
};

void BM_DressUpStart(benchmark::State& state) {
    const int characters = static_cast<int>(state.range(0));
    DressUp dressUp(characters);
    if (!dressUp.Ok(characters)) {
        state.SkipWithError("the game did not reach dress-up with its roster");
        return;
    }
    for (auto _ : state) dressUp.Start();
    // The doll and every icon wear their 17 parts.
    bench::TimePerItem(state, "per_part", 17.0 * (characters + 1));
}
BENCHMARK(BM_DressUpStart)->Arg(1)->Arg(6)->Arg(12)->Unit(benchmark::kMillisecond);

void BM_DressUpPartChange(benchmark::State& state) {
    DressUp dressUp(1);
    tumblewick::modifier::PtdModifierComponent* hair = dressUp.Ok(1) ? dressUp.Hair() : nullptr;
    if (!hair) {
        state.SkipWithError("the game did not reach dress-up with a doll's hair");
        return;
    }
    int n = 0;
    for (auto _ : state) hair->SetComponent(ModifierComponent(1 + (n++ % 35), true));
}
BENCHMARK(BM_DressUpPartChange)->Unit(benchmark::kMillisecond);

}  // namespace
