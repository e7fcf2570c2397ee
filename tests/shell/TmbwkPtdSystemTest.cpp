// The product system: music per scene, the saved settings at start, the rate prompt counted on
// scene changes, the banner's scenes.
#include "src/shell/TmbwkPtdSystem.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/services/DataFolder.h"
#include "platform/services/Log.h"
#include "src/rating/RateGameManager.h"
#include "src/rating/RatePersister.h"
#include "tests/shell/ShellWorld.h"

namespace tumblewick::posyvale::test {
namespace {

constexpr const char* kMenuTrack = "bg_kids_menu";
constexpr const char* kGameTrack = "bg_kids_gameplay";

TEST(TmbwkPtdSystemMusic, TheMenuTrackInTheMenuTheGameplayTrackInPlayScenesKeptRunningBetweenThem) {
    ShellWorld world;
    world.Start("Menu");
    world.Frames(2);
    EXPECT_TRUE(world.Sounding(kMenuTrack));
    EXPECT_FALSE(world.Sounding(kGameTrack));

    // Going from menu to play changes the track. Two frames are run before listening, because a
    // newly requested track begins to sound at an update.
    world.Load("Room");
    world.Frames(2);
    EXPECT_FALSE(world.Sounding(kMenuTrack));
    EXPECT_TRUE(world.Sounding(kGameTrack));
    EXPECT_EQ(world.Product().GetCurrentBGM(), kGameTrack);

    // A restart would leave the track waiting for the next update: it is sounding straight after the change.
    world.Load("Hall");
    EXPECT_TRUE(world.Sounding(kGameTrack)) << "play scene to play scene keeps the track";

    world.Load("Menu");
    world.Frames(2);
    EXPECT_TRUE(world.Sounding(kMenuTrack));
    EXPECT_FALSE(world.Sounding(kGameTrack));
}

TEST(TmbwkPtdSystemMusic, OneTrackPlaysEverywhereAndIsNeverRestarted) {
    ShellWorld world;
    // With this setting the menu track serves all scenes, and the gameplay track must stay silent
    // even in Room and Hall.
    world.EditProductSystem([](platform::Json& c) { c["m_isUsingOneBGM"] = true; });
    world.Start("Menu");
    world.Frames(2);
    for (const char* scene : {"Room", "Hall", "Menu"}) {
        SCOPED_TRACE(scene);
        // No frame is run after the load, on purpose: a track that had been restarted would not be
        // sounding yet, so the check would fail.
        world.Load(scene);
        EXPECT_TRUE(world.Sounding(kMenuTrack));
        EXPECT_FALSE(world.Sounding(kGameTrack));
    }
}

TEST(TmbwkPtdSystemMusic, CustomTracksStartWithTheMenuAndSceneChangesLeaveThem) {
    ShellWorld world;
    world.AddClip("tune_a", 1.0f);
    world.AddClip("tune_b", 1.0f);
    // With a custom list, its first entry takes the place of the menu track, and loading Room does
    // not bring in the gameplay track.
    world.EditProductSystem([](platform::Json& c) { c["m_customBGM"] = {"tune_a", "tune_b"}; });
    world.Start("Menu");
    world.Frames(2);
    EXPECT_TRUE(world.Sounding("tune_a"));
    world.Load("Room");
    world.Frames(2);
    EXPECT_TRUE(world.Sounding("tune_a"));
    EXPECT_FALSE(world.Sounding(kGameTrack));

    // Indexes count from 0, so 1 is the second and last entry of the two. Choosing it replaces the
    // tune that was playing.
    world.Product().PlayBGMByCustomBGMIndex(1);
    world.Frames(2);
    EXPECT_TRUE(world.Sounding("tune_b"));
    EXPECT_FALSE(world.Sounding("tune_a"));

    platform::ScopedLogCapture log;
    // The two nearest wrong indexes: 2 equals the list's size and is one past the end, -1 is one
    // before the start. Each is reported as an error, and tune_b plays on.
    world.Product().PlayBGMByCustomBGMIndex(2);
    world.Product().PlayBGMByCustomBGMIndex(-1);
    EXPECT_TRUE(
        log.Contains(platform::LogLevel::Error, "custom music 2 is outside m_customBGM, which has 2"));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "custom music -1 is outside"));
    world.Frames(2);
    EXPECT_TRUE(world.Sounding("tune_b"));

    world.Product().StopBGM();
    world.Frames(1);
    // After a stop the current track's name is empty, and the sound itself is gone one frame
    // later.
    EXPECT_EQ(world.Product().GetCurrentBGM(), "");
    EXPECT_FALSE(world.Sounding("tune_b"));
}

TEST(TmbwkPtdSystemSettings, SavedValuesApplyAtStartABadLanguageIsEnglishAndStaysInTheFile) {
    struct Case {
        const char* language;  // saved
        const char* volumes;   // saved
        float sound, music;
        const char* used;
    };
    // Volumes outside 0 to 1 are brought to the nearer end: -0.5 becomes 0 and 3 becomes 1, while
    // 0.5 is kept. A language the game lacks does not stop the volumes in the same file from being
    // applied.
    for (const Case c : {Case{"de", R"("m_soundVolume":0,"m_bgmVolume":1)", 0, 1, "de"},
                         Case{"xx", R"("m_soundVolume":-0.5,"m_bgmVolume":3)", 0, 1, "en"},
                         Case{"", R"("m_soundVolume":0.5,"m_bgmVolume":0)", 0.5f, 0, "en"}}) {
        SCOPED_TRACE(c.language);
        ShellWorld world;
        const std::string saved = std::string(R"("m_language":")") + c.language + R"(")";
        // The file has to be in place before Start, which is when the settings are read.
        platform::test::WriteText(platform::PersistentDataPath() / "ptddata.txt",
                                  "{" + saved + "," + c.volumes + "}");
        platform::ScopedLogCapture log;
        world.Start("Menu");
        EXPECT_FLOAT_EQ(world.Sfx().Volume(), c.sound);
        EXPECT_FLOAT_EQ(world.Sfx().BGMVolume(), c.music);
        EXPECT_EQ(world.Locale().Lang().value_or("none"), c.used);
        // A saved language is bad exactly when another one ends up in use: "de" is used as saved,
        // "xx" turns into "en". The error must be logged in the bad cases and in no others.
        const bool bad = std::string(c.language) != c.used;
        EXPECT_EQ(
            log.Contains(platform::LogLevel::Error, "ptddata.txt: m_language \"" + std::string(c.language) +
                                                        "\" is not a language of the game; English is used"),
            bad);
        // Falling back to English is not written back, so the saved text is still found unchanged
        // after the start.
        EXPECT_NE(world.DataFile("ptddata.txt").find(saved), std::string::npos)
            << "the file keeps its value until the child picks";
    }
}

TEST(TmbwkPtdSystemRate, SceneChangesCountPlaysUnlessThePromptShowsOrIsStopped) {
    ShellWorld world;
    world.EditTemplate("systems/RateGameManager.json", [](platform::Json& j) {
        j["components"][0]["m_checkCounterOnChangeScene"] = true;
        j["components"][0]["m_showCounter"] = 2;
    });
    world.Start("Room");
    auto& rate = world.Rate();
    auto& data = world.RateData();
    // Clears what the loads during the start may have counted, so that the numbers below begin at
    // 0.
    data.RateGameCount(0);
    world.Load("Hall");
    EXPECT_EQ(data.RateGameCount(), 1);
    world.Load("Room");
    EXPECT_EQ(data.RateGameCount(), 2);
    EXPECT_FALSE(rate.IsShowing());
    // The count is compared before it is raised. Reaching 2 on the load of Room shows nothing yet;
    // this next change finds 2, shows the prompt, and leaves the count at 0 instead of 3.
    world.Load("Hall");
    EXPECT_TRUE(rate.IsShowing()) << "due: the prompt shows";
    EXPECT_EQ(data.RateGameCount(), 0) << "and the change that shows it counts nothing";

    rate.Hide();
    data.StopRateGame(true);
    // Two loads would bring the count to 2 if they were counted, but with the prompt stopped it
    // stays at 0.
    world.Load("Room");
    world.Load("Hall");
    EXPECT_EQ(data.RateGameCount(), 0) << "a stopped prompt counts nothing";
    EXPECT_FALSE(rate.IsShowing());
}

TEST(TmbwkPtdSystem, TheBannerIsHiddenInTheMenuAndTheListedScenes) {
    ShellWorld world;
    world.EditProductSystem([](platform::Json& c) {
        c["m_hideBannerOnMenu"] = true;
        // Only index 2 is listed, which is Hall. The menu is scene 0 and is hidden by the separate
        // menu setting, and Room is covered by neither, so the banner is allowed there.
        c["m_hideBannerSceneIndex"] = {2};
    });
    world.Start("Menu");
    EXPECT_TRUE(world.Product().IsInHideBannerScene()) << "scene 0 though 0 is not listed";
    world.Load("Room");
    EXPECT_FALSE(world.Product().IsInHideBannerScene());
    world.Load("Hall");
    EXPECT_TRUE(world.Product().IsInHideBannerScene());
    // A scene that hides the banner does not turn advertising off as a whole: this still holds in
    // Hall, right after the banner was found hidden there.
    EXPECT_TRUE(world.Product().ShouldShowAds()) << "every advertisement is a house panel";
    EXPECT_EQ(world.Product().MoreGameLink(), "https://posyvale.example/more/android");
}

}  // namespace
}  // namespace tumblewick::posyvale::test
