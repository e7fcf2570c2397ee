#pragma once

#include <vector>

#include "platform/input/PointerEvents.h"
#include "platform/scene/Binding.h"

namespace platform {

// Calls its bound methods when tapped, unless a canvas group above says not interactable. A press
// that moved past the drag threshold before its release is a drag, not a tap.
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
