/*
 * Fills in the base's shopping scene: the count is m_maxItem, and m_postGroceryMode picks the
 * scene that follows.
 */
#include "src/supermarket/KgmGroceryMode.h"

#include "platform/core/SceneObject.h"
#include "src/supermarket/Constants.h"

namespace tumblewick::supermarket {

void KgmGroceryMode::OnCarted() {
    // The base lowers the count before calling this, so 0 means the last good has just gone in.
    if (m_remainingItem != 0 || !m_ladyGoodJob) return;
    m_ladyGoodJob->Object()->SetActive(true);
    m_ladyGoodJob->Tweener().PlayExistingAll();
}

std::string KgmGroceryMode::GetStartShopSoundId() {
    return Constants::SfxVoiceShopFiveItems;
}

std::string KgmGroceryMode::GetNextSceneId() {
    return m_postGroceryMode == PostGroceryMode::Scanner ? Constants::SceneScanner : Constants::SceneCashier;
}

POSY_REGISTER_TYPE(KgmGroceryMode)

}  // namespace tumblewick::supermarket
