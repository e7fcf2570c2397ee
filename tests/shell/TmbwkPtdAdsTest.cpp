// The product system's advertising: the house providers handed over at start, and interstitials
// counted on real scene changes.
#include "src/shell/TmbwkPtdAds.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <nlohmann/json.hpp>

#include "platform/services/Log.h"
#include "src/ads/AdInterstitialManager.h"
#include "src/ads/AdRewardManager.h"
#include "src/ads/AdSystem.h"
#include "src/ads/IRewardAdListener.h"
#include "src/ads/KidsNetworkCredentials.h"
#include "src/rating/RateGameManager.h"
#include "src/rating/RatePersister.h"
#include "support/StubSprites.h"
#include "tests/shell/ShellWorld.h"

namespace tumblewick::posyvale::test {
namespace {

// Both kinds of house panel, interstitial and rewarded, are looked for under this one path.
// ChangeScenes and the rewarded test append "/Panel/Close" to it, so it has no trailing slash.
constexpr const char* kHousePanel = "Engine/AdSystem/HouseAds/Canvas/Overlay";

// The program's advertising system beside the shell's, with the program's settings unless edited.
struct AdsShell : ShellWorld {
    // The system is added in the constructor, so a test can still edit settings between making the
    // shell and calling Start.
    AdsShell() { WithSystem("systems/AdSystem"); }
    bool PanelShown() { return Find(kHousePanel).ActiveSelf(); }
    quorvane::ads::AdSystem& Ads() {
        return *Find("Engine/AdSystem").GetComponent<quorvane::ads::AdSystem>();
    }
    // Play scene to play scene, closing any panel that showed; the number of panels shown.
    int ChangeScenes(int count) {
        int shown = 0;
        // The index starts at 0 on every call, so each call loads Hall first. Calling with 1 twice
        // in a row therefore loads Hall again from Hall, and the tests below rely on that counting
        // as a scene change too.
        for (int i = 0; i < count; ++i) {
            Load(i % 2 == 0 ? "Hall" : "Room");
            Frames(2);
            if (!PanelShown()) continue;
            ++shown;
            // A panel left open would be counted again after the next load. It gets 2.5 seconds
            // before its Close is tapped, then a few frames to go away.
            Seconds(2.5f);
            Tap(std::string(kHousePanel) + "/Panel/Close");
            Frames(3);
        }
        return shown;
    }

    // As a member it is constructed before the constructor body adds the system, and it is
    // destroyed before the ShellWorld base.
    platform::test::StubSprites sprites;
};

TEST(TmbwkPtdAds, ThisBuildsAdvertisingHasTheHouseRewardAndShowsNoInterstitialOnSceneChanges) {
    AdsShell world;
    world.Start("Room");
    world.Frames(3);
    EXPECT_TRUE(world.Product().ShouldShowAds());
    EXPECT_TRUE(world.Ads().RewardManager()->HasInitialized()) << "the house rewarded provider";
    EXPECT_TRUE(world.Ads().GetManager<quorvane::ads::AdInterstitialManager>()->HasInitialized());
    // The manager being initialized does not mean that a panel comes: eight changes in a row show
    // none.
    EXPECT_EQ(world.ChangeScenes(8), 0);
}

TEST(TmbwkPtdAds, WithHouseInterstitialsOnEveryFourthCountedChangeShowsOneAndARatePromptChangeIsNotCounted) {
    AdsShell world;
    world.EditProductSystem([](platform::Json& c) {
        c["m_houseInterstitialConfig"]["m_shouldLoad"] = true;
        // A frequency of 3 lets three counted changes pass and shows the panel on the fourth. The
        // start counts 1 and 2, the first call below counts 3, the second counts 4 and shows; then
        // 5, 6 and 7 pass and 8 shows.
        c["m_interstitialAdsFrequency"] = 3;
    });
    world.EditTemplate("systems/RateGameManager.json", [](platform::Json& j) {
        j["components"][0]["m_checkCounterOnChangeScene"] = true;
        j["components"][0]["m_showCounter"] = 20;
    });
    world.Start("Room");
    world.Frames(3);
    // The boot scene's and the start scene's loads counted two.
    EXPECT_EQ(world.ChangeScenes(1), 0);
    EXPECT_EQ(world.ChangeScenes(1), 1) << "the fourth counted change";
    EXPECT_EQ(world.ChangeScenes(3), 0);
    EXPECT_EQ(world.ChangeScenes(1), 1) << "and the eighth";

    // The count is put at m_showCounter, so the very next change shows the rate prompt. That
    // change is left out, and the other two of the three count 1 and 2. After Hide the next counts
    // 3 and shows nothing, and the one after is the fourth. Had the prompt's change counted, the
    // panel would have come one change earlier.
    world.RateData().RateGameCount(20);
    EXPECT_EQ(world.ChangeScenes(3), 0);
    EXPECT_TRUE(world.Rate().IsShowing());
    world.Rate().Hide();
    EXPECT_EQ(world.ChangeScenes(1), 0) << "the change that showed the rate prompt did not count";
    EXPECT_EQ(world.ChangeScenes(1), 1);
}

TEST(TmbwkPtdAds, TheKidsNetworksCredentialsComeFromTheEnvironmentAndNeitherIsEverLogged) {
    for (const bool set : {false, true}) {
        platform::ScopedLogCapture log;
        if (set) {
            ::setenv(quorvane::ads::KidsNetworkCredentials::kPublisherIdSetting, "pub-4711", 1);
            ::setenv(quorvane::ads::KidsNetworkCredentials::kSecurityTokenSetting, "secret-token-0815", 1);
        }
        {
            // The world lives in its own block, inside the time the variables are set and inside
            // the log capture, so lines written while it shuts down are searched as well.
            AdsShell world;
            world.EditProductSystem(
                [](platform::Json& c) { c["m_kidsNetworkConfig"]["m_shouldLoad"] = true; });
            world.Start("Room");
            world.Frames(2);
        }
        ::unsetenv(quorvane::ads::KidsNetworkCredentials::kPublisherIdSetting);
        ::unsetenv(quorvane::ads::KidsNetworkCredentials::kSecurityTokenSetting);
        // The line about the missing setting must appear in the pass without credentials and must
        // be absent in the pass with them.
        EXPECT_EQ(log.Contains(platform::LogLevel::Info,
                               "POSY_ADS_KIDS_SECURITY_TOKEN in the environment; it is not created"),
                  !set);
        for (const platform::LogLine& line : log.Lines()) {
            EXPECT_EQ(line.text.find("pub-4711"), std::string::npos) << line.text;
            EXPECT_EQ(line.text.find("secret-token-0815"), std::string::npos) << line.text;
        }
    }
}

// Being a scene component as well as a listener ties its life to the scene, which is what lets the
// test below take the listener away while the panel is still up.
struct RewardButton : platform::Component, quorvane::ads::IRewardAdListener {
    void OnRewarded() override { ++rewards; }
    int rewards = 0;
};

TEST(TmbwkPtdAds, ARewardedPanelRunsOnAcrossASceneChangeAndItsListenerGoneWithTheSceneGetsNothing) {
    platform::ScopedLogCapture log;
    AdsShell world;
    world.Start("Room");
    world.Frames(3);
    // This raw pointer must not be used after the load of Hall, because its object goes with Room.
    // The outcome is read from the panel and the log instead.
    auto* button = world.World().CreateRoot("Button")->AddComponent<RewardButton>();
    world.Ads().RewardManager()->Show(*button);
    ASSERT_TRUE(world.PanelShown());
    world.Load("Hall");
    world.Seconds(5.5f);
    EXPECT_TRUE(world.PanelShown());
    EXPECT_TRUE(world.Find(std::string(kHousePanel) + "/Panel/Close").ActiveSelf()) << "the countdown ended";
    EXPECT_TRUE(log.Contains(platform::LogLevel::Info, "its listener was gone; it is dropped"));
    world.Tap(std::string(kHousePanel) + "/Panel/Close");
    world.Frames(2);
    EXPECT_FALSE(world.PanelShown());
}

}  // namespace
}  // namespace tumblewick::posyvale::test
