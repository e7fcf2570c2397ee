#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/SpriteCodec.h"
#include "src/supermarket/KgmListShopInventoryItem.h"

namespace tumblewick::supermarket {

// The shopping list: pictures of the goods to find, each hidden once its good is carted.
class KgmListShopInventory : public platform::Component {
public:
    // A list picture's larger side is at most this.
    static constexpr float EntrySize = 100.0f;

    // Collects the list's entries, inactive ones too, in hierarchy order.
    void InitInventory();
    // Fills the next entry with the good and shows it.
    void OnSetInventory(const std::string& id, const platform::SpritePtr& sprite);
    // Whether an open entry is this good.
    bool Contains(const std::string& id) const;
    // Hides the first open entry of this good and closes it.
    void OnCarted(const std::string& id);
    int Count() const { return static_cast<int>(m_items.size()); }

    template <class T>
    static void Describe(platform::TypeBuilder<T>&) {}

private:
    std::vector<KgmListShopInventoryItem*> m_items;
    size_t m_cur = 0;
};

}  // namespace tumblewick::supermarket
