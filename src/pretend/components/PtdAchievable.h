#pragma once

#include <string>

#include "platform/core/LiveRef.h"
#include "src/pretend/BaseSenderEv.h"
#include "src/pretend/IAchievementSystem.h"
#include "src/pretend/PtdComponentActive.h"

namespace quorvane::pretend {

// A gift of the achievement system: its owner's object shows only once the gift is obtained, and
// m_onUnlockedEv is sent then and at every game start after. Without an achievement system (the
// program has none) the gift counts as not obtained: hidden, and nothing is sent.
class PtdAchievable : public PtdComponentActive, public IAchievementGiftObserver {
public:
    void InitComponent(core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    void OnStartGame() override;
    void OnObtainedGift(const std::string& id) override;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdComponentActive::Describe(t);
        t.Field("m_onUnlockedEv", &T::m_onUnlockedEv).Field("m_giftId", &T::m_giftId);
    }

    BaseSenderEv m_onUnlockedEv;
    std::string m_giftId;

protected:
    void OnDestroy() override;

private:
    platform::LiveRef<IAchievementSystem> m_system;
    bool m_isUnlocked = false;
};

}  // namespace quorvane::pretend
