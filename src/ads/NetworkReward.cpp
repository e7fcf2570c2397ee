/*
 * Turns the network's earned callback into OnRewarded; the listener is held by reference, so it
 * must live until that callback has run.
 */
#include "src/ads/NetworkReward.h"

namespace quorvane::ads {

NetworkReward::NetworkReward(IAdNetwork& network, platform::Scheduler& mainThread, int order)
    : NetworkAd(network, mainThread, AdKind::Rewarded, order) {
    Load();
}

bool NetworkReward::ShowReward(IRewardAdListener& listener) {
    return ShowLoaded([&listener] { listener.OnRewarded(); });
}

}  // namespace quorvane::ads
