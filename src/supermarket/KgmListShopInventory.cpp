/*
 * Keeps the open entries of the shopping list. Entries are collected once, filled one after
 * another, then hidden and removed as their goods are carted, so m_items holds what is still open.
 */
#include "src/supermarket/KgmListShopInventory.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "src/supermarket/Util.h"

namespace tumblewick::supermarket {

void KgmListShopInventory::InitInventory() {
    m_items = Object()->GetComponentsInChildren<KgmListShopInventoryItem>(true);
    m_cur = 0;
}

void KgmListShopInventory::OnSetInventory(const std::string& id, const platform::SpritePtr& sprite) {
    // Once every entry is filled, further goods are ignored.
    if (m_cur >= m_items.size()) return;
    KgmListShopInventoryItem& entry = *m_items[m_cur++];
    entry.Id = id;
    if (platform::Image* image = entry.m_image) {
        image->sprite = sprite;
        platform::RectTransform& t = image->Transform();
        t.SetSize(Util::FitWithin(t.Size(), EntrySize));
    }
    entry.Object()->SetActive(true);
}

// Unfilled entries have an empty Id, so an empty id is refused rather than matched with one of
// them.
bool KgmListShopInventory::Contains(const std::string& id) const {
    return std::any_of(m_items.begin(), m_items.end(),
                       [&](const KgmListShopInventoryItem* entry) { return !id.empty() && entry->Id == id; });
}

void KgmListShopInventory::OnCarted(const std::string& id) {
    auto it = std::find_if(m_items.begin(), m_items.end(),
                           [&](const KgmListShopInventoryItem* entry) { return entry->Id == id; });
    if (it == m_items.end()) return;
    (*it)->Object()->SetActive(false);
    // Removes one entry only, so a good listed twice has to be carted twice. Later entries move
    // down while m_cur stays, so all filling belongs before the first carting.
    m_items.erase(it);
}

POSY_REGISTER_TYPE(KgmListShopInventory)
POSY_REGISTER_TYPE(KgmListShopInventoryItem)

}  // namespace tumblewick::supermarket
