/*
 * Checks that InitSystem collects the managers below its own object and that GetManager finds them
 * by type, giving null for a type that is absent.
 */
#include "src/ads/AdSystem.h"

#include <gtest/gtest.h>

#include "tests/ads/AdsWorld.h"

namespace quorvane::ads::test {
namespace {

TEST(AdSystem, FindsEveryManagerAmongItsChildrenInactiveOnesIncluded) {
    platform::World world;
    platform::SceneObject* root = world.CreateRoot("AdSystem");
    auto* system = root->AddComponent<AdSystem>();
    platform::SceneObject* hidden = root->CreateChild("Rewards");
    // Deactivated before InitSystem runs, so a search of active objects alone would miss the
    // manager on it.
    hidden->SetActive(false);
    auto* rewards = hidden->AddComponent<AdRewardManager>();
    system->InitSystem();
    EXPECT_EQ(system->GetManager<AdRewardManager>(), rewards);
    EXPECT_EQ(system->GetManager<AdInterstitialManager>(), nullptr);
}

}  // namespace
}  // namespace quorvane::ads::test
