#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"
#include "src/core/ISystem.h"
#include "src/supermarket/GroceryItemData.h"
#include "src/supermarket/GrocerySaveData.h"
#include "src/supermarket/IncrementalMapData.h"

namespace tumblewick::supermarket {

class KgmAisleData;

// The supermarket's engine system: the cart of the current visit, the aisles loaded for it and
// the lane map it started from. It lives in memory only; nothing of it is written to disk.
class KgmSystem : public platform::Component, public quorvane::core::ISystem {
public:
    void InitSystem() override {}
    void StartSystem(quorvane::core::QrvEngine&) override;
    void UpdateSystem(float) override {}
    void OnChangeScene(int) override {}

    const std::string& SelectedAisle() const { return m_selectedAisle; }
    void SelectedAisle(std::string aisle) { m_selectedAisle = std::move(aisle); }
    const std::optional<IncrementalMapData>& SelectedIncrementalMap() const {
        return m_selectedIncrementalMap;
    }
    void SelectedIncrementalMap(std::optional<IncrementalMapData> map) {
        m_selectedIncrementalMap = std::move(map);
    }

    // The aisle's own data, from the template "aisledata/" + id; none (logged once) when there is none.
    KgmAisleData* GetAisleData(const std::string& id);
    // Appended unless an aisle of that id is loaded already.
    void AddAisleData(KgmAisleData* newData);
    const std::vector<KgmAisleData*>& AisleDatas() const { return m_aisleDatas; }
    void AddCurrentGrocery(const std::string& aisle, const std::string& item);
    // The cart's goods for a checkout: those of the lane map's aisles in aisle order, or without a
    // map those of the first loaded aisle, or 5 of its goods at random when nothing was carted.
    // Empty when no aisle is loaded; a carted id its aisle does not sell is left out (and logged).
    std::vector<GroceryItemData> GetCurrentGroceries() const;
    int GetCurrentGroceriesTotal(const std::string& aisleId) const;
    int GetGroceriesCount(const std::vector<std::string>& aisleIds) const;
    int GetIncrementalGroceriesCount() const;
    // Empties the cart and forgets the lane map and the loaded aisles; the selected aisle stays.
    void ClearCurrentGroceries();

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_defaultDataAisles", &T::m_defaultDataAisles);
    }

    std::string m_defaultDataAisles;

private:
    // The goods carted in this aisle, in carting order.
    void AppendCarted(const KgmAisleData& aisle, std::vector<GroceryItemData>& out) const;

    std::vector<KgmAisleData*> m_aisleDatas;
    std::map<std::string, std::vector<GrocerySaveData>> m_currentGroceries;
    std::string m_selectedAisle;
    std::optional<IncrementalMapData> m_selectedIncrementalMap;
};

}  // namespace tumblewick::supermarket
