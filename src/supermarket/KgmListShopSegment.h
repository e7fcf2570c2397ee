#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"

namespace tumblewick::supermarket {

class KgmGroceryRack;
class KgmListShop;

// One stretch of the shopping-list aisle: its racks, and the goods drawn from them for the list.
class KgmListShopSegment : public platform::Component {
public:
    // Draws m_maxItem of its racks at random and puts their goods on the list.
    void InitSegment(KgmListShop& controller);
    void Show(bool flag);
    // Closes the drawn entry of this good; true when it was one of this segment's.
    bool OnCarted(const std::string& id);
    // Every good drawn from this segment is in the cart.
    bool IsDone() const { return m_remainingItems.empty(); }

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_maxItem", &T::m_maxItem);
    }

    int m_maxItem = 4;

private:
    KgmListShop* m_controller = nullptr;
    std::vector<KgmGroceryRack*> m_racks;
    std::vector<std::string> m_remainingItems;
};

}  // namespace tumblewick::supermarket
