/*
 * Drives the banner manager with a banner that records its calls, and checks what loading, failing
 * and showing do to it. The first function given to Init says whether the scene hides banners, the
 * second whether advertising is on. The tests report loads and failures to the manager themselves,
 * so no frames need to run.
 */
#include "src/ads/AdBannerManager.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/ads/AdsWorld.h"

namespace quorvane::ads::test {
namespace {

// Adds one word per call to a single string, so one comparison checks both which calls came and
// their order.
struct RecordingBanner : IBanner {
    void ShowBanner() override { calls += "show "; }
    void HideBanner() override { calls += "hide "; }
    void DestroyBanner() override { calls += "destroy "; }
    std::string calls;
};

TEST(AdBannerManager, ShowBannerDoesNothingBeforeALoadAndFollowsTheFlagAfterwards) {
    AdsWorld ads;
    RecordingBanner banner;
    ads.banners->Init([] { return false; }, [] { return true; });
    ads.banners->ShowBanner(true);
    EXPECT_EQ(banner.calls, "");
    ads.banners->OnBannerLoaded(banner);
    ads.banners->ShowBanner(false);
    ads.banners->ShowBanner(true);
    // The request made before the load is not replayed: the record starts with "hide", from the
    // first request after it.
    EXPECT_EQ(banner.calls, "hide show ");
}

TEST(AdBannerManager, LoadedInAHideSceneItHidesAndWithAdvertisingOffItIsDestroyed) {
    struct Case {
        bool inHideScene;
        bool adsOn;
        const char* calls;
        bool kept;
    };
    for (const Case& c : {Case{true, true, "hide ", true}, Case{false, true, "", true},
                          Case{false, false, "hide destroy ", false}}) {
        AdsWorld ads;
        RecordingBanner banner;
        ads.banners->Init([&] { return c.inHideScene; }, [&] { return c.adsOn; });
        ads.banners->OnBannerLoaded(banner);
        EXPECT_EQ(banner.calls, c.calls);
        EXPECT_EQ(ads.banners->IsLoaded(), c.kept);
    }
}

TEST(AdBannerManager, AFailedLoadDestroysTheBannerUnlessItHadLoadedBefore) {
    AdsWorld ads;
    RecordingBanner never, once;
    // With neither function given, a loaded banner is kept and not hidden, as if advertising were
    // on and the scene showed banners.
    ads.banners->Init({}, {});
    ads.banners->OnBannerFailed(never, "no fill");
    EXPECT_EQ(never.calls, "hide destroy ");
    ads.banners->OnBannerLoaded(once);
    ads.banners->OnBannerFailed(once, "no fill");
    EXPECT_EQ(once.calls, "");
    EXPECT_TRUE(ads.banners->IsLoaded());
}

}  // namespace
}  // namespace quorvane::ads::test
