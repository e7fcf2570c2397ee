/*
 * Stands between the providers and the game: providers report to this manager, which holds the
 * reward on a timer and then tells the remembered listener from UpdateAdManager.
 */
#include "src/ads/AdRewardManager.h"

#include "platform/services/Log.h"
#include "src/ads/Waterfall.h"

namespace quorvane::ads {

void AdRewardManager::Add(IReward* reward) {
    AddOnce(m_rewards, reward);
}

void AdRewardManager::Show(IRewardAdListener& listener) {
    if (m_rewards.empty()) return;
    m_rewardListener.emplace(&listener);
    AskInOrder<IReward>(m_rewards, [this](IReward& ad) { return ad.ShowReward(*this); });
}

void AdRewardManager::Forget(IRewardAdListener& listener) {
    // The address is compared so that an earlier requester going away does not cancel the request
    // of a later one.
    if (m_rewardListener && m_rewardListener->Address() == &listener) m_rewardListener.reset();
}

void AdRewardManager::OnRewarded() {
    m_rewardedTimer.emplace(kDeliveryDelay);
}

void AdRewardManager::UpdateAdManager(float dt) {
    if (!m_rewardedTimer || m_rewardedTimer->UpdateTimer(dt)) return;
    m_rewardedTimer.reset();
    IRewardAdListener* listener = m_rewardListener ? m_rewardListener->Get() : nullptr;
    // Cleared before the call below, so a listener that asks for another advertisement from
    // OnRewarded keeps its new registration.
    m_rewardListener.reset();
    if (!listener) {
        platform::LogInfo("ads: a reward was earned after its listener was gone; it is dropped");
        return;
    }
    listener->OnRewarded();
}

POSY_REGISTER_TYPE(AdRewardManager)

}  // namespace quorvane::ads
