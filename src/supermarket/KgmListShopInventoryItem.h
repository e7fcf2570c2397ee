/*
 * Ties a picture assigned in the scene data to the id of the good it currently stands for.
 */
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/Image.h"

namespace tumblewick::supermarket {

// One picture on the shopping list.
class KgmListShopInventoryItem : public platform::Component {
public:
    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_image", &T::m_image);
    }

    platform::Image* m_image = nullptr;
    // Empty until OnSetInventory fills the entry; it is not read from scene data.
    std::string Id;
};

}  // namespace tumblewick::supermarket
