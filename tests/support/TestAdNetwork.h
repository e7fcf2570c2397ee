#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <thread>

#include "src/ads/IAdNetwork.h"

namespace quorvane::ads::test {

// An ad network that does what the test says: each load answers at once with the next
// scripted result of its kind (loaded when none is left), unless loads are held; a show
// opens, fails to open, or opens and waits for the test to earn and close it. With
// `fromOwnThread` every callback comes from a thread of the network's own, as real networks'
// do. Header only, as it uses game types.
class TestAdNetwork : public quorvane::ads::IAdNetwork {
public:
    using AdKind = quorvane::ads::AdKind;
    using AdLoadResult = quorvane::ads::AdLoadResult;
    using Done = std::function<void(const AdLoadResult&)>;

    bool fromOwnThread = false;
    bool holdLoads = false;
    bool failToOpen = false;

    void ScriptLoads(AdKind kind, std::initializer_list<bool> loaded) {
        for (bool each : loaded) m_scripted[kind].push_back(each);
    }
    int Loads(AdKind kind) const { return Count(m_loads, kind); }
    int Shows(AdKind kind) const { return Count(m_shows, kind); }

    // Answers the loads held so far.
    void ReleaseLoads() {
        auto held = std::move(m_held);
        m_held.clear();
        for (auto& load : held) Deliver([done = load.first, result = load.second] { done(result); });
    }
    // Of the show opened last.
    void Earn() { Deliver(m_open.onEarned); }
    void Close() { Deliver(m_open.onClosed); }

    void Load(AdKind kind, Done done) override {
        ++m_loads[kind];
        AdLoadResult result{true, "test response"};
        auto& script = m_scripted[kind];
        if (!script.empty()) {
            result.loaded = script.front();
            script.pop_front();
        }
        if (!result.loaded) result.text = "no fill";
        if (holdLoads) {
            m_held.emplace_back(std::move(done), result);
        } else {
            Deliver([done, result] { done(result); });
        }
    }

    void Show(AdKind kind, quorvane::ads::AdShowCallbacks callbacks) override {
        ++m_shows[kind];
        m_open = std::move(callbacks);
        if (failToOpen) {
            auto failed = m_open.onFailedToOpen;
            Deliver([failed] { failed("cannot open"); });
        } else if (m_open.onOpened) {
            Deliver(m_open.onOpened);
        }
    }

private:
    static int Count(const std::map<AdKind, int>& counts, AdKind kind) {
        auto found = counts.find(kind);
        return found == counts.end() ? 0 : found->second;
    }
    void Deliver(const std::function<void()>& callback) {
        if (!callback) return;
        if (fromOwnThread) {
            std::thread(callback).join();
        } else {
            callback();
        }
    }

    std::map<AdKind, std::deque<bool>> m_scripted;
    std::map<AdKind, int> m_loads;
    std::map<AdKind, int> m_shows;
    std::deque<std::pair<Done, AdLoadResult>> m_held;
    quorvane::ads::AdShowCallbacks m_open;
};

}  // namespace quorvane::ads::test
