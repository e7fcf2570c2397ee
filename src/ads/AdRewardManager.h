#pragma once

#include "src/ads/IRewardAdListener.h"

namespace quorvane::ads {

// Shows rewarded advertisements and tells their listener when one was watched.
class AdRewardManager {
public:
    virtual ~AdRewardManager() = default;
    // Asks for an advertisement; `listener` hears OnRewarded once it has been watched.
    virtual void Show(IRewardAdListener& listener) = 0;
    // `listener` is going away: a reward that arrives later is dropped.
    virtual void Forget(IRewardAdListener& listener) = 0;
};

// What the engine's advertising system offers the game's components.
class IRewardAdSystem {
public:
    virtual ~IRewardAdSystem() = default;
    // None while no advertisement network is set up.
    virtual AdRewardManager* RewardManager() = 0;
};

// Whether this build shows advertisements at all; the product system answers it.
class IAdsPolicy {
public:
    virtual ~IAdsPolicy() = default;
    virtual bool ShouldShowAds() const = 0;
};

}  // namespace quorvane::ads
