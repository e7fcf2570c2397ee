/*
 * Adds an age limit to the shared load and show cycle and keeps the manager's showing flag and
 * candidate in step with it.
 */
#include "src/ads/NetworkOpenApp.h"

#include "platform/services/Clock.h"
#include "platform/services/Log.h"
#include "src/ads/AdOpenAppManager.h"

namespace quorvane::ads {

NetworkOpenApp::NetworkOpenApp(IAdNetwork& network, platform::Scheduler& mainThread, int order,
                               AdOpenAppManager& manager)
    : NetworkAd(network, mainThread, AdKind::OpenApp, order), m_manager(manager) {
    Load();
}

bool NetworkOpenApp::IsAdAvailable() const {
    return IsLoaded() && platform::RealtimeSinceStartup() - m_loadedAt < kAvailableSeconds;
}

void NetworkOpenApp::OnLoaded() {
    m_loadedAt = platform::RealtimeSinceStartup();
    m_manager.OnOpenAppReady(*this);
}

void NetworkOpenApp::ShowOpenApp() {
    if (!IsAdAvailable()) {
        platform::LogInfo("App open ad is not ready yet.");
        // Also replaces an expired advertisement, because Load clears the loaded flag first; while
        // a load is already running it does nothing.
        Load();
        return;
    }
    platform::LogInfo("Showing app open ad.");
    m_manager.IsShowing = true;
    ShowLoaded({}, [this] {
        // Runs for a close and for a failure to open alike, so the flag cannot stay set after a
        // failed show and block later ones.
        m_manager.IsShowing = false;
        m_manager.OnOpenAppClose();
    });
}

}  // namespace quorvane::ads
