#pragma once

#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"
#include "src/ads/IAdsManager.h"
#include "src/ads/IInterstitial.h"
#include "src/util/CapacityData.h"

namespace quorvane::ads {

// Shows an interstitial every so many counted scene changes, asking its providers in order.
class AdInterstitialManager : public platform::Component, public IAdsManager {
public:
    // With a maximum of N, the (N+1)-th AddInterval after a show asks for an interstitial.
    // A negative maximum counts as 0: every counted change asks.
    void Init(int maxInterval);
    void Add(IInterstitial* interstitial);
    // Asks the providers lowest order first until one shows; `onShow` runs afterwards either
    // way. Before Init or with no provider nothing happens and `onShow` is not called.
    void Show(const std::function<void()>& onShow = {});
    // One counted scene change.
    void AddInterval(const std::function<void()>& onShow = {});
    void UpdateAdManager(float) override {}

    bool HasInitialized() const { return m_hasInitialized; }

    template <class T>
    static void Describe(platform::TypeBuilder<T>&) {}

private:
    std::vector<IInterstitial*> m_interstitials;
    util::CapacityData m_interval{0};
    bool m_hasInitialized = false;
};

}  // namespace quorvane::ads
