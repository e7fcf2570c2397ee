#pragma once

namespace quorvane::ads {

// Whether this build shows advertisements at all; the product system answers it.
class IAdsPolicy {
public:
    virtual ~IAdsPolicy() = default;
    virtual bool ShouldShowAds() const = 0;
};

}  // namespace quorvane::ads
