#pragma once

namespace quorvane::ads {

// Marks a network's banner; the banner manager drives it.
class IBanner {
public:
    virtual ~IBanner() = default;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;
};

}  // namespace quorvane::ads
