#pragma once

#include "src/modifier/PtdModifierComponent.h"

namespace tumblewick::modifier {

// A part drawn into one image (its own, unless another is named).
class PtdModifierComponentSingleObject : public PtdModifierComponent {
public:
    using PtdModifierComponent::InitComponent;
    void InitComponent(IModifierStructure* structure) override;
    void Mount() override;
    void Unmount() override;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdModifierComponent::Describe(t);
        t.Field("targetImage", &T::targetImage);
    }

    platform::Image* targetImage = nullptr;
};

}  // namespace tumblewick::modifier
