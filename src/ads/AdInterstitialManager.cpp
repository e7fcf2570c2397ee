/*
 * Counts scene changes against a capacity and, when one no longer fits, restarts the count and
 * asks the added providers in turn for an interstitial.
 */
#include "src/ads/AdInterstitialManager.h"

#include <algorithm>

#include "src/ads/Waterfall.h"

namespace quorvane::ads {

void AdInterstitialManager::Init(int maxInterval) {
    m_hasInitialized = true;
    m_interval = util::CapacityData(std::max(0, maxInterval));
}

void AdInterstitialManager::Add(IInterstitial* interstitial) {
    AddOnce(m_interstitials, interstitial);
}

void AdInterstitialManager::Show(const std::function<void()>& onShow) {
    if (!m_hasInitialized || m_interstitials.empty()) return;
    AskInOrder<IInterstitial>(m_interstitials, [](IInterstitial& ad) { return ad.ShowInterstitial(); });
    if (onShow) onShow();
}

void AdInterstitialManager::AddInterval(const std::function<void()>& onShow) {
    if (m_interval.Add()) return;
    // The count restarts before Show runs, so a change on which no provider shows still begins a
    // full new interval.
    m_interval.Reset();
    Show(onShow);
}

POSY_REGISTER_TYPE(AdInterstitialManager)

}  // namespace quorvane::ads
