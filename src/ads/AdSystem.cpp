/*
 * Gathers the managers once in InitSystem and advances that list; a manager added to the children
 * later is neither updated nor found until InitSystem runs again.
 */
#include "src/ads/AdSystem.h"

#include "platform/core/SceneObject.h"
#include "src/ads/AdRewardManager.h"

namespace quorvane::ads {

void AdSystem::InitSystem() {
    m_adsManagers = Object()->GetComponentsInChildren<IAdsManager>(true);
}

void AdSystem::UpdateSystem(float dt) {
    for (IAdsManager* manager : m_adsManagers) manager->UpdateAdManager(dt);
}

AdRewardManager* AdSystem::RewardManager() {
    return GetManager<AdRewardManager>();
}

POSY_REGISTER_TYPE(AdSystem)

}  // namespace quorvane::ads
