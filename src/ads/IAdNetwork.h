#pragma once

#include <functional>
#include <string>

namespace quorvane::ads {

enum class AdKind { Interstitial, Rewarded, OpenApp };

// What a network answers to a load: the response text on success, the reason otherwise.
struct AdLoadResult {
    bool loaded = false;
    std::string text;
};

// What happens to one full-screen show, in order: opened or failed to open (with the
// reason), then for a rewarded one possibly earned, then closed.
struct AdShowCallbacks {
    std::function<void()> onOpened;
    std::function<void(const std::string& error)> onFailedToOpen;
    std::function<void()> onEarned;
    std::function<void()> onClosed;
};

// One ad network as the providers drive it, so every network goes through the same code.
// A network may call back from a thread of its own: the providers move every callback onto
// the main thread before it touches the game.
class IAdNetwork {
public:
    virtual ~IAdNetwork() = default;
    virtual void Load(AdKind kind, std::function<void(const AdLoadResult&)> done) = 0;
    // Shows the advertisement of this kind loaded last.
    virtual void Show(AdKind kind, AdShowCallbacks callbacks) = 0;
};

}  // namespace quorvane::ads
