/*
 * Checks which app-open provider becomes the manager's candidate and when it is shown. Each
 * provider is given the manager at creation and must also be added to it; a frame then lets its
 * load arrive and set the candidate. Resuming, which is OnAppPause(false), and Show both try the
 * candidate, and a close chooses a new one. The clock is replaced so that a test can age a load.
 */
#include "src/ads/AdOpenAppManager.h"

#include <gtest/gtest.h>

#include "platform/services/Clock.h"
#include "platform/services/Log.h"
#include "src/ads/NetworkOpenApp.h"
#include "tests/ads/AdsWorld.h"

namespace quorvane::ads::test {
namespace {

// The clock is declared before the override that refers to it, so it is built first and destroyed
// last.
struct OpenAppAds : AdsWorld {
    OpenAppAds() : clockOverride(clock) {}

    platform::FixedClock clock;
    platform::ScopedClockOverride clockOverride;
};

TEST(AdOpenAppManager, TheLoadedProviderOfTheLowestOrderIsShownOnResume) {
    OpenAppAds ads;
    ads.openApps->Init();
    // The higher order is created and added first, so being first cannot explain why `early` is
    // chosen.
    NetworkOpenApp late(ads.network, ads.world.Routines(), 5, *ads.openApps);
    NetworkOpenApp early(ads.network, ads.world.Routines(), 2, *ads.openApps);
    ads.openApps->Add(&late);
    ads.openApps->Add(&early);
    ads.Frame();
    EXPECT_EQ(ads.openApps->Candidate(), &early);

    platform::ScopedLogCapture log;
    ads.openApps->OnAppPause(true);
    EXPECT_EQ(ads.network.Shows(AdKind::OpenApp), 0) << "pausing shows nothing";
    ads.openApps->OnAppPause(false);
    EXPECT_EQ(ads.network.Shows(AdKind::OpenApp), 1);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Info, "Showing app open ad."));
    EXPECT_TRUE(ads.openApps->IsShowing);
    ads.openApps->Show();
    EXPECT_EQ(ads.network.Shows(AdKind::OpenApp), 1) << "one at a time";

    // Closed: the other loaded one is next while the shown one loads again.
    ads.network.Close();
    ads.Frame();
    EXPECT_FALSE(ads.openApps->IsShowing);
    EXPECT_EQ(ads.openApps->Candidate(), &late);
}

TEST(AdOpenAppManager, OneLoadedOverFourHoursAgoIsNeitherShownNorChosenAfterAClose) {
    OpenAppAds ads;
    ads.openApps->Init();
    NetworkOpenApp old(ads.network, ads.world.Routines(), 1, *ads.openApps);
    ads.openApps->Add(&old);
    ads.Frame();
    // Keeps the load of `fresh` back until the clock has moved, so that only `old` ages.
    ads.network.holdLoads = true;  // later loads stay pending
    NetworkOpenApp fresh(ads.network, ads.world.Routines(), 3, *ads.openApps);
    ads.openApps->Add(&fresh);

    // One second past the limit for `old`, while `fresh` is released after this and counts as new.
    ads.clock.secondsSinceStartup = NetworkOpenApp::kAvailableSeconds + 1.0;
    ads.network.ReleaseLoads();
    ads.Frame();  // `fresh` loads now; `old` keeps the candidacy by its order
    ASSERT_EQ(ads.openApps->Candidate(), &old);
    // Age does not cost a provider its candidacy; it is looked at when showing and when choosing
    // after a close.
    EXPECT_FALSE(old.IsAdAvailable());

    platform::ScopedLogCapture log;
    ads.openApps->Show();
    EXPECT_TRUE(log.Contains(platform::LogLevel::Info, "App open ad is not ready yet."));
    // Show does not fall back on `fresh`, though that one is loaded: it tries the candidate or
    // nothing.
    EXPECT_EQ(ads.network.Shows(AdKind::OpenApp), 0);

    // Called directly, since nothing was shown that the network could close.
    ads.openApps->OnOpenAppClose();
    EXPECT_EQ(ads.openApps->Candidate(), &fresh);
}

TEST(AdOpenAppManager, WithAdvertisingOffNothingShows) {
    OpenAppAds ads;
    // The function says whether advertising is on; the tests that give none can show. The provider
    // is loaded before both attempts, so only this answer stops them.
    ads.openApps->Init([] { return false; });
    NetworkOpenApp one(ads.network, ads.world.Routines(), 1, *ads.openApps);
    ads.openApps->Add(&one);
    ads.Frame();
    ads.openApps->OnAppPause(false);
    ads.openApps->Show();
    EXPECT_EQ(ads.network.Shows(AdKind::OpenApp), 0);
}

TEST(AdOpenAppManager, AProviderWithItsOwnResumeHandlingIsLeftToIt) {
    OpenAppAds ads;
    ads.openApps->Init();
    NetworkOpenApp one(ads.network, ads.world.Routines(), 1, *ads.openApps);
    // The only difference from a provider that would be shown on resume: it is loaded, and
    // advertising is not off.
    one.HasOwnAppResumeMethod(true);
    ads.openApps->Add(&one);
    ads.Frame();
    ads.openApps->OnAppPause(false);
    EXPECT_EQ(ads.network.Shows(AdKind::OpenApp), 0);
}

TEST(AdOpenAppManager, OrdersFrom999UpAreNotChosenAfterAClose) {
    OpenAppAds ads;
    ads.openApps->Init();
    // Uses the limit itself as the order, which checks that the limit is already excluded.
    NetworkOpenApp reserve(ads.network, ads.world.Routines(), AdOpenAppManager::kNoCandidateOrder,
                           *ads.openApps);
    ads.openApps->Add(&reserve);
    ads.Frame();
    EXPECT_EQ(ads.openApps->Candidate(), &reserve) << "a load still makes it the candidate";
    ads.openApps->OnOpenAppClose();
    // The provider was never shown and its load is fresh, so its order alone rules it out.
    EXPECT_EQ(ads.openApps->Candidate(), nullptr);
}

}  // namespace
}  // namespace quorvane::ads::test
