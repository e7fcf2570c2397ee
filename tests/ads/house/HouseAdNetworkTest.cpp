/*
 * Plays whole rounds of a rewarded house ad on a simulated frame clock: load a panel, show it,
 * count down, grant the reward, close, load the next. HouseAds wires the scene by hand and adds
 * one reward to the rewards system; tests go through that system's Show or call a reward's
 * ShowReward directly. A load needs frames to pass, so each test steps some before its first show.
 * Results are read from the overlay's active flags, the listener's count and the captured log.
 */
#include "src/ads/house/HouseAdNetwork.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/services/Log.h"
#include "src/ads/IReward.h"
#include "src/ads/house/HousePanelCatalogue.h"
#include "support/StubSprites.h"
#include "tests/ads/AdsWorld.h"

namespace quorvane::ads::test {
namespace {

// Counts grants instead of setting a flag, so a reward paid twice would read 2.
struct RewardListener : platform::Component, IRewardAdListener {
    void OnRewarded() override { ++rewards; }
    int rewards = 0;
};

// The advertising system with a house overlay of two panels; its overlay parts are plain
// objects, as the engine's headless run draws nothing.
struct HouseAds : AdsWorld {
    // The argument is the second panel's picture; a name the stub sprites lack, such as "missing",
    // makes that panel's load fail.
    explicit HouseAds(const char* secondPicture = "emoji/camera") {
        platform::SceneObject* house = system->Object()->CreateChild("HouseAds");
        catalogue = house->AddComponent<HousePanelCatalogue>();
        // Loads take the panels in this order, which is why the tests expect house_playroom first
        // and house_photos after a close.
        catalogue->m_panels = {{"house_playroom", "emoji/teddy_bear", "house_playroom", ""},
                               {"house_photos", secondPicture, "house_photos", ""}};
        network = house->AddComponent<HouseAdNetwork>();
        network->m_catalogue = catalogue;
        network->m_panel = house->CreateChild("Overlay");
        network->m_closeButton = network->m_panel->CreateChild("Close");
        network->m_rewardBadge = network->m_panel->CreateChild("Gift");
        network->m_countdown = network->m_panel->CreateChild("Countdown")->AddComponent<platform::Text>();
        network->m_panel->SetActive(false);
        reward = network->AddReward(1);
        // rewards->Show works through the rewards added here; a test may also leave a reward out
        // and call it directly.
        rewards->Add(reward);
        listener = world.CreateRoot("Button")->AddComponent<RewardListener>();
    }
    bool Shown() const { return network->m_panel->ActiveSelf(); }
    bool Closable() const { return network->m_closeButton->ActiveSelf(); }
    // Whole seconds of frames.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    platform::test::StubSprites sprites;
    HousePanelCatalogue* catalogue = nullptr;
    HouseAdNetwork* network = nullptr;
    IReward* reward = nullptr;
    RewardListener* listener = nullptr;
};

TEST(HouseAdNetwork, ARewardedPanelCountsDownThenGrantsAndShowsItsCloseButton) {
    platform::ScopedLogCapture log;
    HouseAds ads;
    EXPECT_FALSE(log.Contains(platform::LogLevel::Info, "Rewarded ad loaded")) << "a load takes a frame";
    ads.Frames(2);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Info, "Rewarded ad loaded with response : house_playroom"));

    ads.rewards->Show(*ads.listener);
    EXPECT_TRUE(ads.Shown());
    EXPECT_TRUE(ads.network->m_rewardBadge->ActiveSelf());
    EXPECT_FALSE(ads.Closable());
    // About 2.5 s of the 5 s are left after this, which the countdown shows as 3.
    ads.Seconds(2.5f);
    EXPECT_EQ(ads.network->m_countdown->text, "3");
    // 2.5 s and 2.4 s make 4.9 s, just short of the end, so neither the button nor the reward may
    // be there yet.
    ads.Seconds(2.4f);
    EXPECT_FALSE(ads.Closable());
    EXPECT_EQ(ads.listener->rewards, 0);
    ads.Seconds(0.5f);  // past 5 s, and the reward's tenth of a second
    EXPECT_TRUE(ads.Closable());
    EXPECT_FALSE(ads.network->m_countdown->Object()->ActiveSelf());
    EXPECT_EQ(ads.listener->rewards, 1);

    ads.network->Close();
    ads.Frames(3);
    EXPECT_FALSE(ads.Shown());
    EXPECT_EQ(ads.listener->rewards, 1);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Info, "Rewarded ad loaded with response : house_photos"))
        << "the next panel of the list loads after a close";
}

TEST(HouseAdNetwork, ClosingBeforeTheCountdownEndsForfeitsTheReward) {
    HouseAds ads;
    ads.Frames(2);
    ads.rewards->Show(*ads.listener);
    ads.Seconds(3);
    ads.network->Close();
    // The close came at 3 s of 5. Running on to 8 s would expose a countdown that kept going
    // unseen and still paid out.
    ads.Seconds(5);
    EXPECT_FALSE(ads.Shown());
    EXPECT_EQ(ads.listener->rewards, 0);
}

TEST(HouseAdNetwork, APanelWithoutAPictureFailsToLoadNamingItAndTheNextLoadTakesTheNextPanel) {
    platform::ScopedLogCapture log;
    HouseAds ads("missing");
    ads.Frames(2);
    ads.rewards->Show(*ads.listener);  // the first panel
    ads.Seconds(5.5f);
    ads.network->Close();
    ads.Frames(3);
    EXPECT_TRUE(
        log.Contains(platform::LogLevel::Info,
                     "Rewarded ad failed to load an ad with error : panel house_photos has no picture"));
    ads.rewards->Show(*ads.listener);
    EXPECT_FALSE(ads.Shown()) << "nothing is loaded, so nothing shows and a load starts";
    ads.Frames(3);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Info, "Rewarded ad loaded with response : house_playroom"));
    // The overlay opening now shows that a load after a failed one can succeed.
    ads.rewards->Show(*ads.listener);
    EXPECT_TRUE(ads.Shown());
}

TEST(HouseAdNetwork, ASecondShowWhilePlayingFailsToOpenAndLeavesTheFirstRunning) {
    HouseAds ads;
    // This reward shares the network and its single overlay with the first, but has its own load.
    IReward* second = ads.network->AddReward(2);
    ads.Frames(2);
    ASSERT_TRUE(ads.reward->ShowReward(*ads.rewards));
    // True here means only that the reward had a panel to show, not that the overlay opened for
    // it.
    EXPECT_TRUE(second->ShowReward(*ads.rewards)) << "it had a panel loaded";
    ads.Frames(2);
    EXPECT_TRUE(ads.Shown());
    // 5.5 s is past the countdown, so the close button appears unless the second request ended the
    // first show.
    ads.Seconds(5.5f);
    EXPECT_TRUE(ads.Closable());
}

}  // namespace
}  // namespace quorvane::ads::test
