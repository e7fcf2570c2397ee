/*
 * Adapts the shared grocery mode to one lane of the map: the goods already carted shorten the
 * visit, and a full map cart sends the player to the cashier.
 */
#include "src/supermarket/KgmIncrementalMode.h"

#include "src/supermarket/Constants.h"
#include "src/supermarket/KgmSystem.h"

namespace tumblewick::supermarket {

bool KgmIncrementalMode::IsMapFull() const {
    return m_system && m_system->GetIncrementalGroceriesCount() >= Constants::IncrementalMaxItem;
}

// Ends the lane early when the whole cart fills up, even if this lane still has goods to go.
void KgmIncrementalMode::OnCarted() {
    if (IsMapFull()) SetNextScene();
}

// With m_maxItem at 5 and 2 goods of this aisle carted earlier, 3 remain.
int KgmIncrementalMode::GetInitialRemainingItem() {
    return m_maxItem - (m_system ? m_system->GetCurrentGroceriesTotal(m_aisleId) : 0);
}

std::string KgmIncrementalMode::GetStartShopSoundId() {
    return Constants::SfxVoiceShopFiveItems;
}

// The full cart is tested first, so it wins over the remembered map. With no map remembered, the
// default map scene is used.
std::string KgmIncrementalMode::GetNextSceneId() {
    if (IsMapFull()) return Constants::SceneCashier;
    const auto& map = m_system ? m_system->SelectedIncrementalMap() : std::nullopt;
    return map ? map->Id : Constants::SceneMap;
}

POSY_REGISTER_TYPE(KgmIncrementalMode)

}  // namespace tumblewick::supermarket
