/*
 * Draws a random selection of the segment's racks, puts their goods on the controller's list and
 * tracks which are still to be carted. The list must already be initialised when InitSegment runs.
 */
#include "src/supermarket/KgmListShopSegment.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "src/supermarket/KgmGroceryRack.h"
#include "src/supermarket/KgmListShop.h"
#include "src/util/RandomPick.h"

namespace tumblewick::supermarket {

void KgmListShopSegment::InitSegment(KgmListShop& controller) {
    m_controller = &controller;
    m_racks = Object()->GetComponentsInChildren<KgmGroceryRack>(true);
    // Starts afresh, so a repeated setup does not add to the earlier draw.
    m_remainingItems.clear();
    for (int index : quorvane::util::GetUniqueRandomValue(0, static_cast<int>(m_racks.size()), m_maxItem)) {
        const std::string& id = m_racks[static_cast<size_t>(index)]->m_id;
        controller.SetInventoryItem(id);
        // One id is kept per drawn rack; two racks with the same id therefore need two cartings.
        m_remainingItems.push_back(id);
    }
}

void KgmListShopSegment::Show(bool flag) {
    Object()->SetActive(flag);
}

bool KgmListShopSegment::OnCarted(const std::string& id) {
    auto it = std::find(m_remainingItems.begin(), m_remainingItems.end(), id);
    if (it == m_remainingItems.end()) return false;
    // Erases a single match, leaving a duplicate id open.
    m_remainingItems.erase(it);
    return true;
}

POSY_REGISTER_TYPE(KgmListShopSegment)

}  // namespace tumblewick::supermarket
