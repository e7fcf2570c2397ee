#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"
#include "src/supermarket/GroceryItemData.h"
#include "src/supermarket/KgmGroceryItem.h"

namespace tumblewick::supermarket {

class IGroceryMode;

// One rack: a stack of goods of one id, the authored first good and copies of it on the same spot.
class KgmGroceryRack : public platform::Component {
public:
    // Fills the rack with maxItem goods. With the aisle's good of this id, they show its picture.
    void InitRack(IGroceryMode& controller, platform::RectTransform* cart, int maxItem,
                  const GroceryItemData* good);
    void UpdateRack(float dt);
    // No good of the rack can be dragged any more.
    void SetDone();
    const std::vector<KgmGroceryItem*>& Items() const { return m_items; }

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_template", &T::m_template).Field("m_id", &T::m_id).Check(&T::CheckRack);
    }

    KgmGroceryItem* m_template = nullptr;
    std::string m_id;

private:
    static void CheckRack(const KgmGroceryRack& rack, platform::DataCheck& check);

    std::vector<KgmGroceryItem*> m_items;
};

}  // namespace tumblewick::supermarket
