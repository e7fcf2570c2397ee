// A scene that tells the child what to do in words also says it: its instruction's voice line is
// playing within its first seconds, in the real game's content.
#include <gtest/gtest.h>

#include <string>

#include "src/audio/AudioSystem.h"
#include "src/audio/SfxManager.h"
#include "src/core/QrvEngine.h"
#include "tests/shell/SceneTour.h"
#include "tests/support/ScopedSetting.h"

namespace tumblewick::posyvale {
namespace {

TEST(SpokenInstructions, EveryWrittenInstructionIsSaidAsTheSceneStarts) {
    // The clips as the build speaks them, beside the program rather than the test.
    const platform::test::ScopedSetting sounds("sounds_dir", POSY_BUILD_DIR "/content/sounds");
    bench::GameSession session("Menu");
    test::SceneTour tour(session);
    struct Case {
        const char* scene;
        const char* clip;  // what the scene's caption or start card says
    };
    const Case cases[] = {
        {"Cash", "vo_cash_money"},
        {"bag", "vo_bag_pack"},
        {"Restock", "items_restock"},
        {"Rotten", "expired_food"},
        {"Minigame_WhackAMole", "vo_whackamole_hint"},
        {"Minigame_Catching", "vo_catching_hint"},
    };
    for (const Case& c : cases) {
        tour.Enter(c.scene);
        ASSERT_EQ(session.world.ActiveSceneName(), c.scene);
        const quorvane::audio::SfxManager* sfx =
            quorvane::audio::FindSfxManager(quorvane::core::QrvEngine::Instance());
        ASSERT_TRUE(sfx);
        bool said = sfx->IsSoundPlaying(c.clip);
        for (int frame = 0; frame < 180 && !said; ++frame) {
            session.Frame();
            said = sfx->IsSoundPlaying(c.clip);
        }
        EXPECT_TRUE(said) << c.scene << " does not say " << c.clip << " in its first 3.5 seconds";
    }
}

}  // namespace
}  // namespace tumblewick::posyvale
