#pragma once

namespace quorvane::ads {

// Told once, on the game's own frame, that the rewarded advertisement it asked for was watched.
class IRewardAdListener {
public:
    virtual ~IRewardAdListener() = default;
    virtual void OnRewarded() = 0;
};

}  // namespace quorvane::ads
