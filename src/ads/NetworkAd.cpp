/*
 * Runs the load and show cycle that the providers of each kind share. A load sets m_loaded, a show
 * spends it, and the end of the show starts the next load. Network callbacks are posted to the
 * main thread's scheduler, and the flags change only there as long as Load and ShowLoaded are
 * called from that thread.
 */
#include "src/ads/NetworkAd.h"

#include "platform/services/Log.h"
#include "platform/services/Scheduler.h"

namespace quorvane::ads {

namespace {

const char* LoadedText(AdKind kind) {
    switch (kind) {
        case AdKind::Interstitial:
            return "Interstitial ad loaded with response : ";
        case AdKind::Rewarded:
            return "Rewarded ad loaded with response : ";
        case AdKind::OpenApp:
            return "App open ad loaded with response : ";
    }
    return "";
}

const char* FailedText(AdKind kind) {
    switch (kind) {
        case AdKind::Interstitial:
            return "interstitial ad failed to load an ad with error : ";
        case AdKind::Rewarded:
            return "Rewarded ad failed to load an ad with error : ";
        case AdKind::OpenApp:
            return "App open ad failed to load an ad with error : ";
    }
    return "";
}

}  // namespace

NetworkAd::NetworkAd(IAdNetwork& network, platform::Scheduler& mainThread, AdKind kind, int order)
    : m_network(network), m_mainThread(mainThread), m_kind(kind), m_order(order) {}

std::function<void()> NetworkAd::OnMain(std::function<void()> routine) {
    // The scheduler pointer is captured by itself so that the network's thread need not read it
    // through the provider, which may be gone by then. The weak pointer expires with m_alive, and
    // the posted routine is then skipped.
    return [main = &m_mainThread, alive = std::weak_ptr<bool>(m_alive), routine = std::move(routine)] {
        main->Post([alive, routine] {
            if (alive.lock() && routine) routine();
        });
    };
}

void NetworkAd::Load() {
    // One load at a time: a request made while another is under way is covered by the answer still
    // to come.
    if (m_loading) return;
    m_loading = true;
    m_loaded = false;
    // The network may answer from its own thread: there `this` is not touched, only carried
    // to the main thread, where `alive` says whether it still exists.
    m_network.Load(m_kind, [this, main = &m_mainThread,
                            alive = std::weak_ptr<bool>(m_alive)](const AdLoadResult& result) {
        main->Post([this, alive, result] {
            if (!alive.lock()) return;
            // Both flags are settled before OnLoaded, so an override already sees IsLoaded as true
            // and may start another load.
            m_loading = false;
            m_loaded = result.loaded;
            platform::LogInfo(std::string(result.loaded ? LoadedText(m_kind) : FailedText(m_kind)) +
                              result.text);
            if (result.loaded) OnLoaded();
        });
    });
}

bool NetworkAd::ShowLoaded(std::function<void()> onEarned, std::function<void()> onEnded) {
    if (!m_loaded) {
        Load();
        return false;
    }
    // Spent before the network is asked, so a second request during the show starts a load instead
    // of showing the same advertisement twice.
    m_loaded = false;
    AdShowCallbacks callbacks;
    callbacks.onFailedToOpen = [this, main = &m_mainThread, onEnded,
                                alive = std::weak_ptr<bool>(m_alive)](const std::string& error) {
        main->Post([this, alive, error, onEnded] {
            if (!alive.lock()) return;
            platform::LogInfo(std::string(FailedText(m_kind)) + error);
            // The owner hears of the end before the reload, as on a normal close.
            if (onEnded) onEnded();
            Load();
        });
    };
    callbacks.onEarned = onEarned ? OnMain(std::move(onEarned)) : std::function<void()>{};
    // onEnded may be moved here only because onFailedToOpen above already holds its own copy.
    callbacks.onClosed = OnMain([this, onEnded = std::move(onEnded)] {
        if (onEnded) onEnded();
        Load();
    });
    m_network.Show(m_kind, std::move(callbacks));
    // True means the show was handed to the network. If it then fails to open, the failure arrives
    // later through the scheduler, and the waterfall has already stopped at this provider.
    return true;
}

}  // namespace quorvane::ads
