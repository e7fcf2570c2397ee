/*
 * Checks how the interstitial manager picks a provider, when it runs the callback and how
 * AddInterval spaces the shows. Scripted providers stand in where only the manager's choice
 * matters. The last test uses a NetworkInterstitial directly, without the manager, and runs frames
 * so that its loads can finish.
 */
#include "src/ads/AdInterstitialManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/services/Log.h"
#include "src/ads/NetworkInterstitial.h"
#include "tests/ads/AdsWorld.h"

namespace quorvane::ads::test {
namespace {

// A provider that answers as told and notes that it was asked.
struct ScriptedInterstitial : IInterstitial {
    ScriptedInterstitial(int order, bool shows, std::vector<int>& asked)
        : order(order), shows(shows), asked(asked) {}
    int Order() const override { return order; }
    bool ShowInterstitial() override {
        asked.push_back(order);
        return shows;
    }
    int order;
    bool shows;
    // Shared by all the providers of a test, so it records the order in which they were asked
    // across them.
    std::vector<int>& asked;
};

TEST(AdInterstitialManager, AsksLowestOrderFirstAndStopsAtTheFirstThatShows) {
    AdsWorld ads;
    std::vector<int> asked;
    ScriptedInterstitial two(2, true, asked), one(1, false, asked), three(3, true, asked);
    ads.interstitials->Init(0);
    // Added as 2, 1, 3, so the asking order can only come from Order() and not from the order of
    // adding.
    for (IInterstitial* each : {static_cast<IInterstitial*>(&two), static_cast<IInterstitial*>(&one),
                                static_cast<IInterstitial*>(&three)}) {
        ads.interstitials->Add(each);
    }
    ads.interstitials->Add(&two);  // a second add changes nothing

    int callbacks = 0;
    ads.interstitials->Show([&] { ++callbacks; });
    // The first provider refuses, the second shows, and the third is not asked at all.
    EXPECT_EQ(asked, (std::vector<int>{1, 2}));
    EXPECT_EQ(callbacks, 1);

    // None shows: every provider is asked once, each stays added, and the callback still runs.
    two.shows = three.shows = false;
    asked.clear();
    ads.interstitials->Show([&] { ++callbacks; });
    // Provider 2 appears once, so adding it a second time made no duplicate entry.
    EXPECT_EQ(asked, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(callbacks, 2);
    asked.clear();
    // The callback may be left out; the providers are asked all the same.
    ads.interstitials->Show();
    EXPECT_EQ(asked.size(), 3u);
}

TEST(AdInterstitialManager, WithoutInitOrProvidersNothingHappensAndTheCallbackDoesNotRun) {
    AdsWorld ads;
    std::vector<int> asked;
    ScriptedInterstitial one(1, true, asked);
    int callbacks = 0;
    ads.interstitials->Add(&one);
    ads.interstitials->Show([&] { ++callbacks; });  // not initialised
    // A second world separates the two conditions: the first had a provider but no Init, this one
    // has Init but no provider.
    AdsWorld empty;
    empty.interstitials->Init(0);
    empty.interstitials->Show([&] { ++callbacks; });  // no provider
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(callbacks, 0);
}

TEST(AdInterstitialManager, EveryFourthCountedChangeShowsWithAFrequencyOfThree) {
    struct Case {
        int frequency;
        std::vector<int> showingCalls;  // 1-based, over 8 calls
    };
    // With a frequency of 3, calls 1 to 3 are only counted, call 4 shows and the count starts
    // over, so call 8 is next. Zero and negative frequencies show on every call.
    for (const Case& c :
         {Case{3, {4, 8}}, Case{0, {1, 2, 3, 4, 5, 6, 7, 8}}, Case{-2, {1, 2, 3, 4, 5, 6, 7, 8}}}) {
        AdsWorld ads;
        std::vector<int> asked;
        ScriptedInterstitial one(1, true, asked);
        ads.interstitials->Init(c.frequency);
        ads.interstitials->Add(&one);
        std::vector<int> showing;
        for (int call = 1; call <= 8; ++call) {
            // `call` is captured by reference, so the callback has to run inside AddInterval to
            // note the right number.
            ads.interstitials->AddInterval([&] { showing.push_back(call); });
        }
        EXPECT_EQ(showing, c.showingCalls) << "frequency " << c.frequency;
        // Equal counts mean that the provider is not even asked on calls that are only counted.
        EXPECT_EQ(asked.size(), c.showingCalls.size()) << "frequency " << c.frequency;
    }
}

TEST(AdInterstitialManager, ANetworkProviderWithNothingLoadedFallsThroughAndLoadsAgain) {
    platform::ScopedLogCapture log;
    AdsWorld ads;
    // Makes the first load fail. It has to be set before the provider exists, because creating the
    // provider starts that load.
    ads.network.ScriptLoads(AdKind::Interstitial, {false});
    NetworkInterstitial first(ads.network, ads.world.Routines(), 1);
    ads.Frame();
    EXPECT_TRUE(
        log.Contains(platform::LogLevel::Info, "interstitial ad failed to load an ad with error : no fill"));
    EXPECT_FALSE(first.ShowInterstitial());
    // One load came from creating the provider, the second from the show that found nothing.
    EXPECT_EQ(ads.network.Loads(AdKind::Interstitial), 2);
    ads.Frame();
    EXPECT_TRUE(
        log.Contains(platform::LogLevel::Info, "Interstitial ad loaded with response : test response"));

    // Shown, then closed: the next one is loaded.
    EXPECT_TRUE(first.ShowInterstitial());
    EXPECT_EQ(ads.network.Shows(AdKind::Interstitial), 1);
    ads.network.Close();
    ads.Frames(2);
    EXPECT_EQ(ads.network.Loads(AdKind::Interstitial), 3);
    // The replacement is ready without another call to ShowInterstitial having to ask for it.
    EXPECT_TRUE(first.IsLoaded());

    // Failing to open also loads the next one.
    ads.network.failToOpen = true;
    // Returns true although the advertisement then fails to open: the answer only says that a
    // loaded one was there to show. The failure arrives separately and shows up in the log.
    EXPECT_TRUE(first.ShowInterstitial());
    ads.Frames(2);
    EXPECT_EQ(ads.network.Loads(AdKind::Interstitial), 4);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Info, "cannot open"));
}

}  // namespace
}  // namespace quorvane::ads::test
