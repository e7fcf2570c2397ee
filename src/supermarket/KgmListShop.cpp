/*
 * Runs a shopping trip from a picture list, worked through segment by segment. At setup the
 * segments draw their goods and report them back through SetInventoryItem, which fills the list. A
 * dropped good is then accepted only if the list still contains it, and accepting it updates the
 * list, the segment that drew it and the cart. When the segment in play has nothing left, the next
 * one is shown and the background glides on.
 */
#include "src/supermarket/KgmListShop.h"

#include "platform/core/SceneObject.h"
#include "src/supermarket/Constants.h"
#include "src/supermarket/IGroceryItem.h"
#include "src/supermarket/KgmAisleData.h"
#include "src/supermarket/KgmListShopInventory.h"
#include "src/supermarket/KgmListShopSegment.h"

namespace tumblewick::supermarket {

void KgmListShop::InitComponent(quorvane::core::ISceneStarter& sceneStarter,
                                quorvane::pretend::IGameController& gameController) {
    KgmGroceryMode::InitComponent(sceneStarter, gameController);
    m_segmentIdx = 0;
    // The list collects its entries before the segments are set up, because InitSegment already
    // writes the drawn goods into them.
    if (m_inventory) m_inventory->InitInventory();
    // All segments draw now but only the first is visible, so the list names goods from later
    // segments from the start.
    for (size_t i = 0; i < m_segments.size(); ++i) {
        m_segments[i]->InitSegment(*this);
        m_segments[i]->Show(i == 0);
    }
    EndMove();
}

void KgmListShop::UpdateComponent(float dt) {
    KgmGroceryMode::UpdateComponent(dt);
    m_background.Update(dt);
}

// An id the aisle does not know still takes up a list entry, just without a sprite.
void KgmListShop::SetInventoryItem(const std::string& id) {
    const GroceryItemData* good = m_aisleData ? m_aisleData->GetGroceryItem(id) : nullptr;
    if (m_inventory) m_inventory->OnSetInventory(id, good ? good->Sprite : nullptr);
}

std::string KgmListShop::GetStartShopSoundId() {
    return Constants::SfxVoiceLetShop;
}

// The list is the gatekeeper: a good that overlaps the cart but has no open entry is refused and
// nothing changes.
bool KgmListShop::IsInCart(IGroceryItem& item) {
    if (!IsIntersectWithCart(item) || !m_inventory || !m_inventory->Contains(item.Id())) return false;
    m_inventory->OnCarted(item.Id());
    // Two segments may have drawn the same id. Stopping at the first match closes one drawn entry
    // per carted good, in step with the single entry the list closes.
    for (KgmListShopSegment* segment : m_segments) {
        if (segment->OnCarted(item.Id())) break;
    }
    CartItem(item);
    const bool segmentDone = m_segmentIdx < static_cast<int>(m_segments.size()) &&
                             m_segments[static_cast<size_t>(m_segmentIdx)]->IsDone();
    if (segmentDone) SetNextSegment();
    return true;
}

void KgmListShop::SetNextSegment() {
    ++m_segmentIdx;
    const int count = static_cast<int>(m_segments.size());
    // After the last segment the index equals the count and stays there, which is why IsInCart
    // checks the range before using it.
    if (m_segmentIdx >= count) return;
    m_segments[static_cast<size_t>(m_segmentIdx)]->Show(true);
    m_background.GlideToSegment(m_segmentMovementRatio, m_segmentIdx, count, AisleBackground::ListGlide,
                                Owner(), m_sfxManager);
}

// Two segments drawing 4 goods each need at least 8 list entries and an m_maxItem of exactly 8.
void KgmListShop::CheckMode(platform::DataCheck& check) const {
    KgmGroceryMode::CheckMode(check);
    if (!m_inventory) {
        check.Error("m_inventory", "a shopping list needs its list");
        return;
    }
    int drawn = 0;
    for (const KgmListShopSegment* segment : m_segments) drawn += segment ? segment->m_maxItem : 0;
    const size_t entries =
        m_inventory->Object()->GetComponentsInChildren<KgmListShopInventoryItem>(true).size();
    // Spare entries are fine, but too few are not: a good that finds no entry is dropped from the
    // list, can then never be carted, and its segment would never be done.
    if (entries < static_cast<size_t>(drawn))
        check.Error("m_inventory", "the list holds " + std::to_string(entries) +
                                       " entries, but the segments draw " + std::to_string(drawn));
    if (m_maxItem != drawn)
        check.Error("m_maxItem", std::to_string(m_maxItem) + " differs from the " + std::to_string(drawn) +
                                     " entries the segments draw");
}

POSY_REGISTER_TYPE(KgmListShop)

}  // namespace tumblewick::supermarket
