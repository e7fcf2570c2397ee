#pragma once

#include "src/ads/IRewardAdListener.h"

namespace quorvane::ads {

// One network's rewarded advertisement. It tells `listener` on the main thread once the
// reward is earned; asked with nothing loaded it starts a load and answers false.
class IReward {
public:
    virtual ~IReward() = default;
    virtual int Order() const = 0;
    virtual bool ShowReward(IRewardAdListener& listener) = 0;
};

}  // namespace quorvane::ads
