/*
 * Ties reward events to the ad manager, which calls back through the listener interface.
 * InitComponent looks up the manager and the policy; without an engine both stay null, which
 * counts as having no ads. A matching event stores its reward in m_onRewardedEv and calls Show,
 * and OnRewarded later broadcasts that stored event.
 */
#include "src/pretend/components/PtdAdsRewarded.h"

#include "platform/services/Log.h"
#include "src/ads/AdRewardManager.h"
#include "src/ads/IAdsPolicy.h"
#include "src/ads/IRewardAdSystem.h"
#include "src/core/ISceneStarter.h"
#include "src/core/QrvEngine.h"

namespace quorvane::pretend {

PtdAdsRewarded::~PtdAdsRewarded() {
    // Show hands the manager a reference to this object, so a manager that is still alive is told
    // before that reference dangles.
    if (ads::AdRewardManager* manager = m_rewardManager.Get()) manager->Forget(*this);
}

void PtdAdsRewarded::InitComponent(core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    const core::QrvEngine* engine = sceneStarter.Engine();
    if (!engine) return;
    if (auto* system = engine->GetSystem<ads::IRewardAdSystem>()) {
        m_rewardManager = platform::LiveRef<ads::AdRewardManager>(system->RewardManager());
    }
    m_policy = engine->GetSystem<ads::IAdsPolicy>();
}

bool PtdAdsRewarded::ShouldShowAds() const {
    return m_policy && m_policy->ShouldShowAds() && m_rewardManager.Get();
}

void PtdAdsRewarded::OnStartGame() {
    PtdComponentActive::OnStartGame();
    if (ShouldShowAds()) return;
    for (const AdsRewardedEv& entry : m_shouldWatchEvs) BroadcastEvent(entry.m_onRewardedEv);
}

bool PtdAdsRewarded::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) return false;
    for (const AdsRewardedEv& entry : m_shouldWatchEvs) {
        if (!entry.Matches(ev, scope, false)) continue;
        ads::AdRewardManager* manager = m_rewardManager.Get();
        if (!manager) {
            platform::LogInfo("rewarded ad of \"" + Object()->Path() + "\": no reward manager, so \"" +
                              entry.m_onRewardedEv.m_eventId + "\" is not granted again");
            return true;
        }
        // Stored before Show, so a reward reported during that call already finds it; a newer
        // request overwrites an older one.
        m_onRewardedEv = entry.m_onRewardedEv;
        manager->Show(*this);
        return true;
    }
    return false;
}

void PtdAdsRewarded::OnRewarded() {
    if (m_onRewardedEv) BroadcastEvent(*m_onRewardedEv);
}

POSY_REGISTER_TYPE(PtdAdsRewarded)

}  // namespace quorvane::pretend
