#pragma once

#include "src/supermarket/KgmGroceryItemBase.h"

namespace tumblewick::supermarket {

// A good that, once carted, settles at a random spot of the cart.
class KgmGroceryItem : public KgmGroceryItemBase {
public:
    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        KgmGroceryItemBase::Describe(t);
    }

protected:
    void OnCarted() override;
};

}  // namespace tumblewick::supermarket
