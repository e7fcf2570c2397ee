/*
 * Keeps one shopping visit in memory: the loaded aisles, the goods carted in each and the lane
 * map, if one was chosen. Shopping stores only ids; a checkout turns them back into full goods
 * through the loaded aisles, so an aisle has to be loaded before its goods can appear there.
 */
#include "src/supermarket/KgmSystem.h"

#include "platform/core/SceneObject.h"
#include "platform/scene/Templates.h"
#include "platform/services/Log.h"
#include "src/supermarket/KgmAisleData.h"

namespace tumblewick::supermarket {

namespace {
// A checkout opened without shopping still has this many goods to check out.
constexpr int kUnshoppedGoods = 5;
}  // namespace

void KgmSystem::StartSystem(quorvane::core::QrvEngine&) {
    m_aisleDatas.clear();
}

KgmAisleData* KgmSystem::GetAisleData(const std::string& id) {
    platform::SceneObject* aisle = platform::FindTemplate("aisledata/" + id);
    KgmAisleData* data = aisle ? aisle->GetComponent<KgmAisleData>() : nullptr;
    if (!data) return nullptr;
    AddAisleData(data);
    return data;
}

void KgmSystem::AddAisleData(KgmAisleData* newData) {
    if (!newData) return;
    for (const KgmAisleData* data : m_aisleDatas) {
        // The first aisle of an id wins. Loading order matters: without a map the checkout uses
        // the front aisle, with one it goes through them in this order.
        if (data->Id == newData->Id) return;
    }
    m_aisleDatas.push_back(newData);
}

void KgmSystem::AddCurrentGrocery(const std::string& aisle, const std::string& item) {
    // The aisle's list is created with its first good. A good carted twice gives two entries and
    // is checked out twice.
    m_currentGroceries[aisle].emplace_back(item, aisle);
}

void KgmSystem::AppendCarted(const KgmAisleData& aisle, std::vector<GroceryItemData>& out) const {
    auto carted = m_currentGroceries.find(aisle.Id);
    if (carted == m_currentGroceries.end()) return;
    for (const GrocerySaveData& entry : carted->second) {
        if (const GroceryItemData* item = aisle.GetGroceryItem(entry.Id)) {
            out.push_back(*item);
        } else {
            platform::LogError("supermarket: the cart holds \"" + entry.Id + "\" from the aisle \"" +
                               aisle.Id + "\", which does not sell it, so the checkout leaves it out");
        }
    }
}

std::vector<GroceryItemData> KgmSystem::GetCurrentGroceries() const {
    std::vector<GroceryItemData> groceries;
    // With a map every loaded aisle is visited, and one without carted goods adds nothing.
    if (m_selectedIncrementalMap) {
        for (const KgmAisleData* aisle : m_aisleDatas) AppendCarted(*aisle, groceries);
        return groceries;
    }
    if (m_aisleDatas.empty()) return groceries;
    const KgmAisleData& first = *m_aisleDatas.front();
    // An aisle gets its entry with its first carted good, so a missing entry means nothing was
    // carted there.
    if (!m_currentGroceries.count(first.Id)) return first.GetRandomGroceryItems(kUnshoppedGoods, {});
    AppendCarted(first, groceries);
    return groceries;
}

int KgmSystem::GetCurrentGroceriesTotal(const std::string& aisleId) const {
    // An unknown aisle counts as 0 and gains no entry; an empty entry would keep
    // GetCurrentGroceries from drawing its random goods.
    auto it = m_currentGroceries.find(aisleId);
    return it == m_currentGroceries.end() ? 0 : static_cast<int>(it->second.size());
}

int KgmSystem::GetGroceriesCount(const std::vector<std::string>& aisleIds) const {
    int count = 0;
    for (const std::string& id : aisleIds) count += GetCurrentGroceriesTotal(id);
    return count;
}

int KgmSystem::GetIncrementalGroceriesCount() const {
    return m_selectedIncrementalMap ? GetGroceriesCount(m_selectedIncrementalMap->AisleIds) : 0;
}

void KgmSystem::ClearCurrentGroceries() {
    m_currentGroceries.clear();
    m_selectedIncrementalMap.reset();
    m_aisleDatas.clear();
}

POSY_REGISTER_TYPE(KgmSystem)

}  // namespace tumblewick::supermarket
