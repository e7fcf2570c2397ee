#include "src/shell/TmbwkPtdAds.h"

#include "platform/core/SceneObject.h"
#include "platform/services/Log.h"
#include "src/ads/AdInterstitialManager.h"
#include "src/ads/AdRewardManager.h"
#include "src/ads/AdSystem.h"
#include "src/ads/house/HouseAdNetwork.h"
#include "src/core/QrvEngine.h"

namespace tumblewick::posyvale {

void TmbwkPtdAds::Find(quorvane::core::QrvEngine& engine) {
    m_adSystem = engine.GetSystem<quorvane::ads::AdSystem>();
    if (!m_adSystem) return;
    m_interstitials = m_adSystem->GetManager<quorvane::ads::AdInterstitialManager>();
    m_house = m_adSystem->Object()->GetComponentInChildren<quorvane::ads::HouseAdNetwork>(true);
}

void TmbwkPtdAds::Start(quorvane::core::QrvEngine& engine, const quorvane::ads::AdUnitConfig& reward,
                        const quorvane::ads::AdUnitConfig& interstitial, int interstitialFrequency) {
    if (m_started) return;
    m_started = true;
    if (!m_adSystem || !m_house) {
        platform::LogError(
            "product system: there is no advertising system with a house network; no advertisement shows");
        return;
    }
    m_house->StartNetwork(engine);
    if (auto* rewards = m_adSystem->RewardManager(); rewards && reward.m_shouldLoad)
        rewards->Add(m_house->AddReward(reward.m_showOrder));
    if (!m_interstitials || m_interstitials->HasInitialized()) return;
    m_interstitials->Init(interstitialFrequency);
    if (interstitial.m_shouldLoad) m_interstitials->Add(m_house->AddInterstitial(interstitial.m_showOrder));
}

void TmbwkPtdAds::CountSceneChange() {
    if (m_interstitials) m_interstitials->AddInterval();
}

}  // namespace tumblewick::posyvale
