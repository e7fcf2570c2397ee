#pragma once

namespace quorvane::ads {

// Told once when the advertisement it asked for has earned its reward; main thread only.
class IRewardAdListener {
public:
    virtual ~IRewardAdListener() = default;
    virtual void OnRewarded() = 0;
};

}  // namespace quorvane::ads
