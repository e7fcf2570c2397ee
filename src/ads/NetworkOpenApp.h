#pragma once

#include "src/ads/IOpenApp.h"
#include "src/ads/NetworkAd.h"

namespace quorvane::ads {

class AdOpenAppManager;

// A network's advertisement for the return to the foreground. One counts as available for
// four hours from its load; the manager hears of each load and of each close.
class NetworkOpenApp : public NetworkAd, public IOpenApp {
public:
    static constexpr double kAvailableSeconds = 4.0 * 60.0 * 60.0;

    NetworkOpenApp(IAdNetwork& network, platform::Scheduler& mainThread, int order,
                   AdOpenAppManager& manager);

    void ShowOpenApp() override;
    int Order() const override { return ShowOrder(); }
    bool HasOwnAppResumeMethod() const override { return m_hasOwnAppResumeMethod; }
    void HasOwnAppResumeMethod(bool value) override { m_hasOwnAppResumeMethod = value; }
    bool IsAdAvailable() const override;

protected:
    void OnLoaded() override;

private:
    AdOpenAppManager& m_manager;
    double m_loadedAt = 0.0;
    bool m_hasOwnAppResumeMethod = false;
};

}  // namespace quorvane::ads
