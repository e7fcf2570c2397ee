#pragma once

#include "src/ads/AdUnitConfig.h"

namespace quorvane::core {
class QrvEngine;
}
namespace quorvane::ads {
class AdBannerManager;
class AdInterstitialManager;
class AdSystem;
class HouseAdNetwork;
class HouseBanner;
}  // namespace quorvane::ads

namespace tumblewick::posyvale {

class TmbwkPtdSystem;

// The product system's advertising, where every advertisement is one of the game's own house
// panels: the advertising system and its interstitial manager found
// at start, the providers handed over once, and the counted scene changes.
class TmbwkPtdAds {
public:
    // Finds the advertising system, its interstitial manager and the house network.
    void Find(quorvane::core::QrvEngine& engine);
    // Hands the product's house providers to the managers, and loads the banner, which asks the
    // product whether the scene hides it; the interstitial manager is initialised and filled only
    // the first time.
    void Start(quorvane::core::QrvEngine& engine, const TmbwkPtdSystem& product);
    // Nothing before the banner has loaded.
    void ShowBanner(bool show);
    // One counted scene change: every so many show an interstitial, when one is loaded.
    void CountSceneChange();

private:
    quorvane::ads::AdSystem* m_adSystem = nullptr;
    quorvane::ads::AdInterstitialManager* m_interstitials = nullptr;
    quorvane::ads::AdBannerManager* m_banners = nullptr;
    quorvane::ads::HouseAdNetwork* m_house = nullptr;
    quorvane::ads::HouseBanner* m_houseBanner = nullptr;
    bool m_started = false;
};

}  // namespace tumblewick::posyvale
