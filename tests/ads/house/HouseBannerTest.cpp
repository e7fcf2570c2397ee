/*
 * Checks which picture each show puts on the house banner strip, and that a banner loaded with
 * advertising off stays hidden. The stage wires catalogue, strip and picture by hand and gives the
 * banners system a callback that reads a flag the test can flip. A show has no effect before a
 * load, so the order of Load and the shows matters in both tests.
 */
#include "src/ads/house/HouseBanner.h"

#include <gtest/gtest.h>

#include "src/ads/house/HousePanelCatalogue.h"
#include "support/StubSprites.h"
#include "tests/ads/AdsWorld.h"

namespace quorvane::ads::test {
namespace {

// A banner strip over three panels, the middle one without its picture.
struct HouseBannerStage : AdsWorld {
    HouseBannerStage() {
        platform::SceneObject* house = system->Object()->CreateChild("HouseAds");
        auto* catalogue = house->AddComponent<HousePanelCatalogue>();
        catalogue->m_panels = {{"house_playroom", "emoji/teddy_bear", "", ""},
                               {"house_photos", "missing", "", ""},
                               {"house_lobby", "emoji/house", "", ""}};
        banner = house->AddComponent<HouseBanner>();
        banner->m_catalogue = catalogue;
        banner->m_strip = house->CreateChild("Banner");
        banner->m_picture = banner->m_strip->AddComponent<platform::Image>();
        banner->m_strip->SetActive(false);
        // The second callback reads adsOn when called, so a test can flip it after construction.
        // It holds this, so the stage must stay where it was built.
        banners->Init([] { return false; }, [this] { return adsOn; });
    }
    // An empty string stands for no sprite, so a comparison before the first show does not follow
    // a null pointer.
    std::string Picture() const { return banner->m_picture->sprite ? banner->m_picture->sprite->name : ""; }

    platform::test::StubSprites sprites;
    HouseBanner* banner = nullptr;
    bool adsOn = true;
};

TEST(HouseBanner, EachShowTakesTheNextPanelWithAPictureAndTheStripHidesAgain) {
    HouseBannerStage stage;
    stage.banners->ShowBanner(true);
    EXPECT_FALSE(stage.banner->IsShown()) << "nothing before a load";
    stage.banner->Load(nullptr, *stage.banners);
    EXPECT_FALSE(stage.banner->IsShown());
    stage.banners->ShowBanner(true);
    EXPECT_TRUE(stage.banner->IsShown());
    EXPECT_EQ(stage.Picture(), "emoji/teddy_bear");
    stage.banners->ShowBanner(false);
    EXPECT_FALSE(stage.banner->IsShown());
    stage.banners->ShowBanner(true);
    EXPECT_EQ(stage.Picture(), "emoji/teddy_bear") << "the panel without a picture keeps the one before";
    stage.banners->ShowBanner(false);
    // The show without a picture used up its turn, so this one moves on to the third panel.
    stage.banners->ShowBanner(true);
    EXPECT_EQ(stage.Picture(), "emoji/house");
}

TEST(HouseBanner, LoadedWithAdvertisingOffItIsDestroyedAndNeverShows) {
    HouseBannerStage stage;
    stage.adsOn = false;
    stage.banner->Load(nullptr, *stage.banners);
    EXPECT_FALSE(stage.banners->IsLoaded());
    // With the flag on again, only the earlier load can be what keeps the strip hidden.
    stage.adsOn = true;
    stage.banner->ShowBanner();
    EXPECT_FALSE(stage.banner->IsShown());
}

}  // namespace
}  // namespace quorvane::ads::test
