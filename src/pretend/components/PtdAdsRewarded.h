#pragma once

#include <optional>
#include <vector>

#include "platform/core/LiveRef.h"
#include "src/ads/IRewardAdListener.h"
#include "src/pretend/PtdComponentActive.h"
#include "src/pretend/events/AdsRewardedEv.h"

namespace quorvane::ads {
class AdRewardManager;
class IAdsPolicy;
}  // namespace quorvane::ads

namespace quorvane::pretend {

// A reward behind an advertisement: an event asks the advertising system for one and the
// reward event follows once it was watched. A build without advertisements grants every
// reward at game start instead.
class PtdAdsRewarded : public PtdComponentActive, public ads::IRewardAdListener {
public:
    ~PtdAdsRewarded() override;

    void InitComponent(core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    void OnStartGame() override;
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    // Sends the reward of the request in progress.
    void OnRewarded() override;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdComponentActive::Describe(t);
        t.Field("m_shouldWatchEvs", &T::m_shouldWatchEvs);
    }

    std::vector<AdsRewardedEv> m_shouldWatchEvs;

private:
    // Advertising is on and a reward manager can ask for the advertisement.
    bool ShouldShowAds() const;

    // Known only while it lives: at the end of the program the advertising system may go first.
    platform::LiveRef<ads::AdRewardManager> m_rewardManager;
    const ads::IAdsPolicy* m_policy = nullptr;
    std::optional<BaseSenderEv> m_onRewardedEv;
};

}  // namespace quorvane::pretend
