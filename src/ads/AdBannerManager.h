#pragma once

#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"
#include "src/ads/IAdsManager.h"
#include "src/ads/IBanner.h"

namespace quorvane::ads {

// The primary network's banner strip at the bottom of the screen: kept once loaded while
// advertising is on, hidden in the scenes that hide it, destroyed when advertising is off.
class AdBannerManager : public platform::Component, public IAdsManager {
public:
    // `inHideScene`: whether the current scene is one where the banner is hidden.
    // `shouldShowAds`: whether advertising is on; none means on.
    void Init(std::function<bool()> inHideScene, std::function<bool()> shouldShowAds);
    void OnBannerLoaded(IBanner& banner);
    void OnBannerFailed(IBanner& banner, const std::string& error);
    // Nothing before a banner has loaded; false hides it, true shows it when advertising is on.
    void ShowBanner(bool show);
    void UpdateAdManager(float) override {}

    bool IsLoaded() const { return m_banner != nullptr; }

    template <class T>
    static void Describe(platform::TypeBuilder<T>&) {}

private:
    bool ShouldShowAds() const { return !m_shouldShowAds || m_shouldShowAds(); }

    IBanner* m_banner = nullptr;
    std::function<bool()> m_inHideScene;
    std::function<bool()> m_shouldShowAds;
};

}  // namespace quorvane::ads
