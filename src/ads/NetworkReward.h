#pragma once

#include "src/ads/IReward.h"
#include "src/ads/NetworkAd.h"

namespace quorvane::ads {

// A network's rewarded advertisement. The listener (the reward manager, which outlives the
// providers) is told on the main thread when the network reports the reward earned.
class NetworkReward : public NetworkAd, public IReward {
public:
    NetworkReward(IAdNetwork& network, platform::Scheduler& mainThread, int order);

    int Order() const override { return ShowOrder(); }
    bool ShowReward(IRewardAdListener& listener) override;
};

}  // namespace quorvane::ads
