#pragma once

#include "src/ads/IInterstitial.h"
#include "src/ads/NetworkAd.h"

namespace quorvane::ads {

// A network's interstitial, as the interstitial manager asks for it.
class NetworkInterstitial : public NetworkAd, public IInterstitial {
public:
    NetworkInterstitial(IAdNetwork& network, platform::Scheduler& mainThread, int order);

    int Order() const override { return ShowOrder(); }
    bool ShowInterstitial() override { return ShowLoaded(); }
};

}  // namespace quorvane::ads
