#pragma once

namespace quorvane::ads {

// One network's full-screen advertisement between scenes. Asked with nothing loaded it
// starts a load and answers false, so the next provider is asked.
class IInterstitial {
public:
    virtual ~IInterstitial() = default;
    // Lower is asked first.
    virtual int Order() const = 0;
    // True when an advertisement is now being shown.
    virtual bool ShowInterstitial() = 0;
};

}  // namespace quorvane::ads
