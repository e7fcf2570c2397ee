#pragma once

namespace quorvane::ads {

class AdRewardManager;

// What the engine's advertising system offers the game's components.
class IRewardAdSystem {
public:
    virtual ~IRewardAdSystem() = default;
    // None while no advertisement network is set up.
    virtual AdRewardManager* RewardManager() = 0;
};

}  // namespace quorvane::ads
