/*
 * Looks up an aisle's goods by id, draws random ones and checks the aisle's data. Lookup by id
 * goes through an index that InitData builds, while positions and random draws read the list
 * itself and work without it.
 */
#include "src/supermarket/KgmAisleData.h"

#include <set>

#include "src/util/RandomPick.h"
#include "src/util/Strings.h"

namespace tumblewick::supermarket {

void KgmAisleData::InitData() {
    // The index is built once and holds copies, so later changes to GroceryItems do not reach it.
    if (m_isIndexed) return;
    m_isIndexed = true;
    for (const GroceryItemData& item : GroceryItems) {
        if (!m_items.emplace(item.Id, item).second) break;
    }
}

// Gives null for an unknown id, and for every id before InitData has run. The pointer leads into
// the index, so it must not outlive this aisle.
const GroceryItemData* KgmAisleData::GetGroceryItem(const std::string& id) const {
    auto it = m_items.find(id);
    return it == m_items.end() ? nullptr : &it->second;
}

int KgmAisleData::GetGroceryItemIndex(const std::string& id) const {
    for (size_t i = 0; i < GroceryItems.size(); ++i) {
        if (quorvane::util::IsEqual(GroceryItems[i].Id, id)) return static_cast<int>(i);
    }
    return -1;
}

// The excluded good is taken out of the candidates, so a short aisle gives fewer goods instead of
// drawing forever for one that is not there.
std::vector<GroceryItemData> KgmAisleData::GetRandomGroceryItems(int count,
                                                                 const std::string& exception) const {
    std::vector<int> excluded;
    if (!exception.empty()) {
        // An id the aisle does not sell gives -1 and excludes nothing.
        if (const int index = GetGroceryItemIndex(exception); index >= 0) excluded.push_back(index);
    }
    std::vector<GroceryItemData> drawn;
    // Asking for 5 from an aisle of 4 goods with one excluded gives 3. The drawn values index the
    // list directly.
    for (int index :
         quorvane::util::GetUniqueRandomValue(0, static_cast<int>(GroceryItems.size()), count, excluded))
        drawn.push_back(GroceryItems[static_cast<size_t>(index)]);
    return drawn;
}

void KgmAisleData::CheckData(const KgmAisleData& data, platform::DataCheck& check) {
    const std::string& templateName = check.TemplateName();
    // An aisle with the id "dairy" must come from the template "aisledata/dairy"; data without a
    // template name skips this test.
    if (!templateName.empty() && templateName != "aisledata/" + data.Id)
        check.Error("Id", "\"" + data.Id + "\" differs from the template's name \"" + templateName + "\"");
    if (data.GroceryItems.size() < MinGoods)
        check.Error("GroceryItems", "an aisle sells at least " + std::to_string(MinGoods) + " goods");
    // A repeat would end the index there and drop every good after it.
    std::set<std::string> seen;
    for (size_t i = 0; i < data.GroceryItems.size(); ++i) {
        const std::string& id = data.GroceryItems[i].Id;
        // Empty ids are not counted as repeats, since the good's own check already reports them.
        if (!id.empty() && !seen.insert(id).second)
            check.Error("GroceryItems[" + std::to_string(i) + "].Id",
                        "the good \"" + id + "\" is listed twice");
    }
}

POSY_REGISTER_TYPE(KgmAisleData)

}  // namespace tumblewick::supermarket
