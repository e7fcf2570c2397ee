#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"
#include "src/ads/AdsTestConfig.h"
#include "src/ads/IAdsManager.h"
#include "src/ads/IRewardAdSystem.h"
#include "src/core/ISystem.h"

namespace quorvane::ads {

// The engine system that owns the advertisement managers: its child objects hold them, and
// it advances each one every frame. Which networks serve them is the product system's choice.
class AdSystem : public platform::Component, public core::ISystem, public IRewardAdSystem {
public:
    // Collects every manager among the children, inactive ones included.
    void InitSystem() override;
    void StartSystem(core::QrvEngine&) override {}
    void UpdateSystem(float dt) override;
    void OnChangeScene(int) override {}

    // The first collected manager of type T, or none.
    template <class T>
    T* GetManager() const {
        for (IAdsManager* manager : m_adsManagers) {
            if (auto* found = dynamic_cast<T*>(manager)) return found;
        }
        return nullptr;
    }

    // The reward manager among the children, or none.
    AdRewardManager* RewardManager() override;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_adsTestConfig", &T::m_adsTestConfig);
    }

    AdsTestConfig m_adsTestConfig;

private:
    std::vector<IAdsManager*> m_adsManagers;
};

}  // namespace quorvane::ads
