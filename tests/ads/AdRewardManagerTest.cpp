/*
 * Follows a reward from the request through the network's report to the listener that asked. Show
 * names the listener, Earn reports the reward, and the following frames deliver it after a short
 * delay. The tests therefore run enough frames before they check a count, including the counts
 * that must stay zero. They also cover listeners that are destroyed or forgotten, and reports from
 * another thread.
 */
#include "src/ads/AdRewardManager.h"

#include <gtest/gtest.h>

#include <thread>

#include "platform/services/Log.h"
#include "src/ads/NetworkReward.h"
#include "tests/ads/AdsWorld.h"

namespace quorvane::ads::test {
namespace {

// A scene component waiting for a reward, as a rewarded button is.
struct RewardListener : platform::Component, IRewardAdListener {
    void OnRewarded() override {
        ++rewards;
        // Kept so that a test can tell which thread delivered the reward.
        thread = std::this_thread::get_id();
    }
    int rewards = 0;
    std::thread::id thread;
};

// The provider is a member here, so it is destroyed before the network and world in the base,
// which it was built with.
struct RewardedAds : AdsWorld {
    RewardedAds() {
        ads = std::make_unique<NetworkReward>(network, world.Routines(), 1);
        rewards->Add(ads.get());
        Frame();  // the first advertisement loads
    }
    RewardListener* NewListener(const char* name) {
        return world.CreateRoot(name)->AddComponent<RewardListener>();
    }

    std::unique_ptr<NetworkReward> ads;
};

TEST(AdRewardManager, OnlyTheLatestRequestIsToldAndOnlyATenthOfASecondLaterOnTheFrame) {
    RewardedAds ads;
    RewardListener* first = ads.NewListener("First");
    RewardListener* second = ads.NewListener("Second");
    ads.rewards->Show(*first);
    ads.network.Close();  // closed without a reward
    // Lets the next advertisement load; without it the second request would have nothing to show.
    ads.Frames(2);
    ads.rewards->Show(*second);
    EXPECT_EQ(ads.network.Shows(AdKind::Rewarded), 2);

    ads.network.Earn();
    ads.Frame();  // the earned report reaches the manager
    // Five frames of 1/60 s make about 0.083 s, still under the tenth; the two after the check
    // bring it to about 0.117 s.
    ads.Frames(5);
    EXPECT_EQ(second->rewards, 0) << "too early";
    ads.Frames(2);
    EXPECT_EQ(second->rewards, 1);
    EXPECT_EQ(first->rewards, 0);
    ads.Frames(10);
    EXPECT_EQ(second->rewards, 1) << "told once";
}

TEST(AdRewardManager, AListenerDestroyedBeforeTheRewardGetsNothing) {
    platform::ScopedLogCapture log;
    RewardedAds ads;
    RewardListener* listener = ads.NewListener("Button");
    ads.rewards->Show(*listener);
    listener->Object()->Destroy();
    ads.Frame();  // the object is freed at the end of the frame

    ads.network.Earn();
    ads.Frames(10);
    // `listener` points to a freed object by now, so the log is checked instead of its count.
    EXPECT_TRUE(log.Contains(platform::LogLevel::Info, "after its listener was gone"));
}

TEST(AdRewardManager, AForgottenListenerGetsNothingButALaterRequestIsStillTold) {
    RewardedAds ads;
    RewardListener* listener = ads.NewListener("Button");
    ads.rewards->Show(*listener);
    // Drops only the pending request; the same listener can ask again below.
    ads.rewards->Forget(*listener);
    ads.network.Earn();
    ads.Frames(10);
    EXPECT_EQ(listener->rewards, 0);

    // The first advertisement is still open. It has to close and the next one load before another
    // request can show.
    ads.network.Close();
    ads.Frames(2);
    ads.rewards->Show(*listener);
    ads.network.Earn();
    ads.Frames(10);
    EXPECT_EQ(listener->rewards, 1);
}

TEST(AdRewardManager, ARewardFromTheNetworksThreadReachesTheListenerOnTheMainThread) {
    RewardedAds ads;
    ads.network.fromOwnThread = true;
    RewardListener* listener = ads.NewListener("Button");
    ads.rewards->Show(*listener);
    ads.network.Earn();
    // Still zero right after the report: the listener is not called from within it, but by the
    // frames this thread runs next.
    EXPECT_EQ(listener->rewards, 0);
    ads.Frames(10);
    EXPECT_EQ(listener->rewards, 1);
    EXPECT_EQ(listener->thread, std::this_thread::get_id());
}

TEST(AdRewardManager, ARequestWithNothingLoadedShowsNothingAndLoadsAgain) {
    AdsWorld ads;
    // Needs the plain AdsWorld, because RewardedAds has already loaded its first advertisement
    // when its constructor ends.
    ads.network.ScriptLoads(AdKind::Rewarded, {false});
    NetworkReward reward(ads.network, ads.world.Routines(), 1);
    ads.rewards->Add(&reward);
    ads.Frame();
    RewardListener* listener = ads.world.CreateRoot("Button")->AddComponent<RewardListener>();
    ads.rewards->Show(*listener);
    EXPECT_EQ(ads.network.Shows(AdKind::Rewarded), 0);
    // The first load came with the provider, the second from the request that found nothing.
    EXPECT_EQ(ads.network.Loads(AdKind::Rewarded), 2);
}

}  // namespace
}  // namespace quorvane::ads::test
