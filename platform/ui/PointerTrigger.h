#pragma once

#include <vector>

#include "platform/input/PointerEvents.h"
#include "platform/scene/Binding.h"

namespace platform {

// Calls its bound methods when a press goes down on the element and when it comes up again
// (wherever the finger is then), unless a canvas group above says not interactable. Beside a
// Button it gives the press a look of its own.
class PointerTrigger : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    std::vector<Binding> onPointerDown;
    std::vector<Binding> onPointerUp;

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;

    template <class T>
    static void Describe(TypeBuilder<T>& t) {
        t.Field("onPointerDown", &T::onPointerDown).Field("onPointerUp", &T::onPointerUp);
    }
};

}  // namespace platform
