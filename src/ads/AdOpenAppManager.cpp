/*
 * Keeps one candidate among the added providers, updated when a provider reports a load or a
 * close, and asks it to show when the program resumes.
 */
#include "src/ads/AdOpenAppManager.h"

#include "src/ads/Waterfall.h"

namespace quorvane::ads {

void AdOpenAppManager::Init(std::function<bool()> shouldShowAds) {
    m_shouldShowAds = std::move(shouldShowAds);
    m_hasInitialized = true;
    IsShowing = false;
}

void AdOpenAppManager::Add(IOpenApp* openApp) {
    AddOnce(m_openApp, openApp);
}

void AdOpenAppManager::Show() {
    if (!ShouldShowAds() || IsShowing) return;
    if (m_candidate) m_candidate->ShowOpenApp();
}

void AdOpenAppManager::OnOpenAppReady(IOpenApp& openApp) {
    if (m_candidate && m_candidate->Order() <= openApp.Order()) return;
    m_candidate = &openApp;
}

void AdOpenAppManager::OnOpenAppClose() {
    // The choice starts afresh because the closed provider has spent its advertisement. A
    // NetworkOpenApp reports the close before it reloads, so it is not available here and competes
    // again through OnOpenAppReady.
    m_candidate = nullptr;
    for (IOpenApp* openApp : m_openApp) {
        if (openApp->Order() >= kNoCandidateOrder || !openApp->IsAdAvailable()) continue;
        if (!m_candidate || openApp->Order() < m_candidate->Order()) m_candidate = openApp;
    }
}

void AdOpenAppManager::OnAppPause(bool pauseStatus) {
    if (pauseStatus || !ShouldShowAds() || !m_candidate || m_candidate->HasOwnAppResumeMethod()) return;
    Show();
}

POSY_REGISTER_TYPE(AdOpenAppManager)

}  // namespace quorvane::ads
