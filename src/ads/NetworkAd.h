#pragma once

#include <functional>
#include <memory>
#include <string>

#include "src/ads/IAdNetwork.h"

namespace platform {
class Scheduler;
}

namespace quorvane::ads {

// The part of the provider contract that every kind shares: it loads one advertisement when
// made, loads again when asked to show with nothing loaded and after a show closes or fails
// to open, and logs load results. The network's callbacks reach it through the main thread's
// scheduler, never directly, and none arrives once it is gone.
class NetworkAd {
public:
    NetworkAd(IAdNetwork& network, platform::Scheduler& mainThread, AdKind kind, int order);
    virtual ~NetworkAd() = default;
    NetworkAd(const NetworkAd&) = delete;
    NetworkAd& operator=(const NetworkAd&) = delete;

    int ShowOrder() const { return m_order; }
    bool IsLoaded() const { return m_loaded; }

protected:
    void Load();
    // Shows the loaded advertisement, or loads and answers false when there is none.
    // `onEnded` runs on the main thread when the show closes or fails to open.
    bool ShowLoaded(std::function<void()> onEarned = {}, std::function<void()> onEnded = {});
    virtual void OnLoaded() {}

private:
    // Wraps a callback so that it runs on the main thread, and only while this provider lives.
    std::function<void()> OnMain(std::function<void()> routine);

    IAdNetwork& m_network;
    platform::Scheduler& m_mainThread;
    AdKind m_kind;
    int m_order;
    bool m_loaded = false;
    bool m_loading = false;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace quorvane::ads
