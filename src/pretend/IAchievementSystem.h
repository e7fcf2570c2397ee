#pragma once

#include <string>

#include "src/core/ISystem.h"

namespace quorvane::pretend {

class IAchievementGiftObserver {
public:
    virtual ~IAchievementGiftObserver() = default;
    virtual void OnObtainedGift(const std::string& id) = 0;
};

// Achievements and their gifts. No system of this program implements it: components look
// it up and carry on without it.
class IAchievementSystem : public core::ISystem {
public:
    virtual void AddAchievement(const std::string& id) = 0;
    virtual bool HasObtainedGift(const std::string& id) const = 0;
    virtual void AddGiftObserver(IAchievementGiftObserver& observer) = 0;
    // An observer goes with its scene: it takes itself off before it is freed.
    virtual void RemoveGiftObserver(IAchievementGiftObserver& observer) = 0;
};

}  // namespace quorvane::pretend
