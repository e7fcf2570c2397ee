#pragma once

#include <memory>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "src/ads/AdBannerManager.h"
#include "src/ads/AdInterstitialManager.h"
#include "src/ads/AdOpenAppManager.h"
#include "src/ads/AdRewardManager.h"
#include "src/ads/AdSystem.h"
#include "support/TestAdNetwork.h"

namespace quorvane::ads::test {

// The advertising system with its four managers on child objects, kept across loads as the
// engine keeps it, over a test network; frames of 1/60 s advance the managers and then the
// main thread's routines, as the program's frame does.
struct AdsWorld {
    AdsWorld() {
        platform::SceneObject* root = world.CreateRoot("AdSystem");
        world.DontDestroyOnLoad(*root);
        system = root->AddComponent<AdSystem>();
        interstitials = root->CreateChild("Interstitials")->AddComponent<AdInterstitialManager>();
        rewards = root->CreateChild("Rewards")->AddComponent<AdRewardManager>();
        openApps = root->CreateChild("OpenApps")->AddComponent<AdOpenAppManager>();
        banners = root->CreateChild("Banners")->AddComponent<AdBannerManager>();
        system->InitSystem();
    }

    void Frame(float dt = 1.0f / 60.0f) {
        world.Update(dt);
        system->UpdateSystem(dt);
        world.EndFrame();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }

    platform::World world;
    TestAdNetwork network;
    AdSystem* system = nullptr;
    AdInterstitialManager* interstitials = nullptr;
    AdRewardManager* rewards = nullptr;
    AdOpenAppManager* openApps = nullptr;
    AdBannerManager* banners = nullptr;
};

}  // namespace quorvane::ads::test
