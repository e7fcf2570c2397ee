/*
 * Starts its first load on construction, so an interstitial can be ready before the manager first
 * asks.
 */
#include "src/ads/NetworkInterstitial.h"

namespace quorvane::ads {

NetworkInterstitial::NetworkInterstitial(IAdNetwork& network, platform::Scheduler& mainThread, int order)
    : NetworkAd(network, mainThread, AdKind::Interstitial, order) {
    Load();
}

}  // namespace quorvane::ads
