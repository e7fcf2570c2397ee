#pragma once

#include <string>

#include "src/modifier/PtdModifierSubComponent.h"

namespace tumblewick::modifier {

// Shows the main part's picture with a suffix added to its name ("hair8_shadow").
class PtdModifierSubComponentSuffixPair : public PtdModifierSubComponent {
public:
    void SetSubComponent() override;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdModifierSubComponent::Describe(t);
        t.Field("suffixFilename", &T::suffixFilename);
    }

    std::string suffixFilename;
};

}  // namespace tumblewick::modifier
