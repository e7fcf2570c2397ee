/*
 * Keeps the banner that loaded last and shows or hides it on request, as long as ads are allowed.
 * Only its address is held, so the banner must outlive its use here.
 */
#include "src/ads/AdBannerManager.h"

#include "platform/services/Log.h"

namespace quorvane::ads {

void AdBannerManager::Init(std::function<bool()> inHideScene, std::function<bool()> shouldShowAds) {
    m_inHideScene = std::move(inHideScene);
    m_shouldShowAds = std::move(shouldShowAds);
}

void AdBannerManager::OnBannerLoaded(IBanner& banner) {
    if (!ShouldShowAds()) {
        banner.HideBanner();
        banner.DestroyBanner();
        return;
    }
    m_banner = &banner;
    // Without a scene callback the banner is left as it loaded.
    if (m_inHideScene && m_inHideScene()) banner.HideBanner();
}

void AdBannerManager::OnBannerFailed(IBanner& banner, const std::string& error) {
    platform::LogInfo("ads: banner failed to load with error : " + error);
    // A banner that loaded once keeps showing what it has.
    if (m_banner == &banner) return;
    banner.HideBanner();
    banner.DestroyBanner();
}

void AdBannerManager::ShowBanner(bool show) {
    if (!m_banner) return;
    // Showing is subject to the ads check, but hiding goes through even when ads are off.
    if (show && ShouldShowAds()) {
        m_banner->ShowBanner();
    } else if (!show) {
        m_banner->HideBanner();
    }
}

POSY_REGISTER_TYPE(AdBannerManager)

}  // namespace quorvane::ads
