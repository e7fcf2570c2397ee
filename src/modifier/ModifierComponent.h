#pragma once

#include "platform/scene/TypeRegistry.h"

namespace tumblewick::modifier {

// The saved state of one part: which picture (−1 for none) and whether it is worn.
struct ModifierComponent {
    int assetNum = 1;
    bool isShowing = false;

    ModifierComponent() = default;
    ModifierComponent(const ModifierComponent&) = default;
    ModifierComponent& operator=(const ModifierComponent&) = default;
    // A picker that sends −1 means "take it off": the flag it comes with is turned round.
    ModifierComponent(int num, bool show) : assetNum(num), isShowing(num == -1 ? !show : show) {}

    void ShowComponent() { isShowing = true; }
    void HideComponent() { isShowing = false; }

    bool operator==(const ModifierComponent&) const = default;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("assetNum", &T::assetNum).Field("isShowing", &T::isShowing);
    }
};

}  // namespace tumblewick::modifier
