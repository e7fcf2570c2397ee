#pragma once

#include <vector>

#include "src/modifier/AssetPair.h"
#include "src/modifier/PtdModifierSubComponent.h"

namespace tumblewick::modifier {

// Shows the picture its list pairs with the main part's number (in the main part's folder);
// nothing for a number the list does not name.
class PtdModifierSubComponentMultiPair : public PtdModifierSubComponent {
public:
    void SetSubComponent() override;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdModifierSubComponent::Describe(t);
        t.Field("pair", &T::pair);
    }

    std::vector<AssetPair> pair;
};

}  // namespace tumblewick::modifier
