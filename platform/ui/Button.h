#pragma once

#include <vector>

#include "platform/input/PointerEvents.h"
#include "platform/scene/Binding.h"

namespace platform {

// Calls its bound methods when clicked, unless a canvas group above says not interactable.
class Button : public Component, public IPointerClickHandler {
public:
    bool interactable = true;
    std::vector<Binding> onClick;

    bool IsInteractable() const;
    void OnPointerClick(const PointerEventData& event) override;

    template <class T>
    static void Describe(TypeBuilder<T>& t) {
        t.Field("interactable", &T::interactable).Field("onClick", &T::onClick);
    }
};

}  // namespace platform
