#include "platform/ui/Button.h"

#include "platform/ui/CanvasGroup.h"

namespace platform {

POSY_REGISTER_TYPE(Button)

bool Button::IsInteractable() const {
    if (!interactable) return false;
    for (const SceneObject* o = Object(); o; o = o->Parent()) {
        if (auto* g = o->GetComponent<CanvasGroup>(); g && !g->interactable) return false;
    }
    return true;
}

void Button::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) InvokeAll(onClick);
}

}  // namespace platform
