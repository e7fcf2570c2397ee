#pragma once

#include "src/supermarket/GroceryItemData.h"

namespace tumblewick::supermarket {

// A scene that spreads the cart's goods out for the child, one good at a time.
class IPopulateable {
public:
    virtual ~IPopulateable() = default;
    virtual void PopulateItems(const GroceryItemData& itemData) = 0;
};

}  // namespace tumblewick::supermarket
