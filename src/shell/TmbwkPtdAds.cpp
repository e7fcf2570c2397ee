/*
 * Connects the product's settings to the advertising managers. Find looks up the managers and the
 * house network once and keeps plain pointers to them, so it has to run before Start, which hands
 * over the providers. Later calls are passed on to a manager if it was found and otherwise do
 * nothing.
 */
#include "src/shell/TmbwkPtdAds.h"

#include "platform/core/SceneObject.h"
#include "platform/services/Log.h"
#include "src/ads/AdBannerManager.h"
#include "src/ads/AdInterstitialManager.h"
#include "src/ads/AdRewardManager.h"
#include "src/ads/AdSystem.h"
#include "src/ads/KidsNetworkCredentials.h"
#include "src/ads/house/HouseAdNetwork.h"
#include "src/ads/house/HouseBanner.h"
#include "src/core/QrvEngine.h"
#include "src/shell/TmbwkPtdSystem.h"

namespace tumblewick::posyvale {

void TmbwkPtdAds::Find(quorvane::core::QrvEngine& engine) {
    m_adSystem = engine.GetSystem<quorvane::ads::AdSystem>();
    // Without the system the other pointers stay null, which Start reports and the later calls
    // test for.
    if (!m_adSystem) return;
    m_interstitials = m_adSystem->GetManager<quorvane::ads::AdInterstitialManager>();
    m_banners = m_adSystem->GetManager<quorvane::ads::AdBannerManager>();
    m_house = m_adSystem->Object()->GetComponentInChildren<quorvane::ads::HouseAdNetwork>(true);
    m_houseBanner = m_adSystem->Object()->GetComponentInChildren<quorvane::ads::HouseBanner>(true);
}

void TmbwkPtdAds::Start(quorvane::core::QrvEngine& engine, const TmbwkPtdSystem& product) {
    if (m_started) return;
    // Set before the checks below, so a failed start is logged once and not tried again.
    m_started = true;
    if (!m_adSystem || !m_house) {
        platform::LogError(
            "product system: there is no advertising system with a house network; no advertisement shows");
        return;
    }
    m_house->StartNetwork(engine);
    // This build has no kids' network of its own to hand the credentials to: it only looks that
    // they are there, as a real one would need them, and names what is missing.
    if (product.m_kidsNetworkConfig.m_shouldLoad && quorvane::ads::KidsNetworkCredentials::FromEnvironment())
        platform::LogInfo(
            "ads: the kids' network's credentials are set, but this build has no kids' network");
    if (auto* rewards = m_adSystem->RewardManager(); rewards && product.m_houseRewardConfig.m_shouldLoad)
        rewards->Add(m_house->AddReward(product.m_houseRewardConfig.m_showOrder));
    if (m_banners && m_houseBanner && product.m_houseBannerConfig.m_shouldLoad) {
        // Both callbacks hold the product by reference and ask it anew at each call, so a scene
        // change counts without another Init. The product must outlive their use.
        m_banners->Init([&product] { return product.IsInHideBannerScene(); },
                        [&product] { return product.ShouldShowAds(); });
        m_houseBanner->Load(&engine, *m_banners);
    }
    // A manager that is already initialised keeps its frequency and gets no second provider. This
    // return must stay after the reward and banner steps, which do not depend on it.
    if (!m_interstitials || m_interstitials->HasInitialized()) return;
    m_interstitials->Init(product.m_interstitialAdsFrequency);
    if (product.m_houseInterstitialConfig.m_shouldLoad)
        m_interstitials->Add(m_house->AddInterstitial(product.m_houseInterstitialConfig.m_showOrder));
}

void TmbwkPtdAds::ShowBanner(bool show) {
    if (m_banners) m_banners->ShowBanner(show);
}

void TmbwkPtdAds::CountSceneChange() {
    if (m_interstitials) m_interstitials->AddInterval();
}

}  // namespace tumblewick::posyvale
