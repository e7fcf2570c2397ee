#pragma once

#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/LiveRef.h"
#include "platform/scene/TypeRegistry.h"
#include "src/ads/IAdsManager.h"
#include "src/ads/IReward.h"
#include "src/ads/IRewardAdListener.h"
#include "src/core/Timer.h"

namespace quorvane::ads {

// Shows rewarded advertisements for the game, asking its providers in order, and passes a
// reward on to the listener of the latest request a moment later, on the game's own frame.
// The listener is usually a scene component: one gone by the time the reward comes gets
// nothing.
class AdRewardManager : public platform::Component, public IAdsManager, public IRewardAdListener {
public:
    static constexpr float kDeliveryDelay = 0.1f;

    void Add(IReward* reward);
    // Remembers `listener` (replacing an earlier request's) and asks the providers lowest
    // order first until one shows. Nothing happens with no provider.
    void Show(IRewardAdListener& listener);
    // `listener` is going away: a reward for its request that arrives later is dropped.
    void Forget(IRewardAdListener& listener);
    // From a provider, on the main thread: the reward was earned.
    void OnRewarded() override;
    void UpdateAdManager(float dt) override;

    bool HasInitialized() const { return !m_rewards.empty(); }

    template <class T>
    static void Describe(platform::TypeBuilder<T>&) {}

private:
    std::vector<IReward*> m_rewards;
    std::optional<platform::LiveRef<IRewardAdListener>> m_rewardListener;
    std::optional<core::Timer> m_rewardedTimer;
};

}  // namespace quorvane::ads
