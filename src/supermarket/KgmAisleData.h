#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/SpriteCodec.h"
#include "src/supermarket/GroceryItemData.h"

namespace tumblewick::supermarket {

// What one aisle sells, on the resource template "aisledata/" + its id: the goods with their
// pictures and prices, and the pictures of its checkout.
class KgmAisleData : public platform::Component {
public:
    // The fewest goods an aisle may sell: the cashier's picture choice offers three.
    static constexpr size_t MinGoods = 3;

    // Indexes the goods by id, once; calling it again changes nothing.
    void InitData();
    // None when the aisle sells no good of that id.
    const GroceryItemData* GetGroceryItem(const std::string& id) const;
    // The first position of that id (ids compared ignoring case), or -1.
    int GetGroceryItemIndex(const std::string& id) const;
    // Up to `count` distinct goods in random order, never `exception`; fewer when the aisle is short.
    std::vector<GroceryItemData> GetRandomGroceryItems(int count, const std::string& exception) const;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("Id", &T::Id)
            .Field("BgSprite", &T::BgSprite)
            .Field("CustomerSprite", &T::CustomerSprite)
            .Field("CustomerSpriteMaxSize", &T::CustomerSpriteMaxSize)
            .Field("m_customerIndex", &T::m_customerIndex)
            .Field("m_cashierIndex", &T::m_cashierIndex)
            .Field("GroceryItems", &T::GroceryItems)
            .Check(&T::CheckData);
    }

    std::string Id;
    platform::SpritePtr BgSprite;
    platform::SpritePtr CustomerSprite;
    float CustomerSpriteMaxSize = 0.0f;
    int m_customerIndex = 0;
    int m_cashierIndex = 0;
    std::vector<GroceryItemData> GroceryItems;

private:
    static void CheckData(const KgmAisleData& data, platform::DataCheck& check);

    std::map<std::string, GroceryItemData> m_items;
    bool m_isIndexed = false;
};

}  // namespace tumblewick::supermarket
