#pragma once

#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"
#include "src/ads/IAdsManager.h"
#include "src/ads/IOpenApp.h"

namespace quorvane::ads {

// Shows an advertisement when the program comes back to the foreground: the loaded one of
// the lowest order is the candidate.
class AdOpenAppManager : public platform::Component, public IAdsManager {
public:
    // Providers' orders from this one up never become the candidate after a close.
    static constexpr int kNoCandidateOrder = 999;

    // `shouldShowAds` is asked before every show; none means advertising is on.
    void Init(std::function<bool()> shouldShowAds = {});
    void Add(IOpenApp* openApp);
    // Asks the candidate to show, unless advertising is off or one is already showing.
    void Show();
    // A provider has loaded one: it becomes the candidate unless the current one's order is
    // lower or equal.
    void OnOpenAppReady(IOpenApp& openApp);
    // The shown one closed: the available provider of the lowest order below 999 is next.
    void OnOpenAppClose();
    // On resume, shows the candidate unless it handles resume itself.
    void OnAppPause(bool pauseStatus);
    bool ShouldShowAds() const { return !m_shouldShowAds || m_shouldShowAds(); }
    void UpdateAdManager(float) override {}

    bool HasInitialized() const { return m_hasInitialized; }
    // Set by a provider while its full-screen advertisement is open.
    bool IsShowing = false;
    IOpenApp* Candidate() const { return m_candidate; }

    template <class T>
    static void Describe(platform::TypeBuilder<T>&) {}

protected:
    void OnPause(bool paused) override { OnAppPause(paused); }

private:
    std::vector<IOpenApp*> m_openApp;
    bool m_hasInitialized = false;
    IOpenApp* m_candidate = nullptr;
    std::function<bool()> m_shouldShowAds;
};

}  // namespace quorvane::ads
