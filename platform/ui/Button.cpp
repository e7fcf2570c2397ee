#include "platform/ui/Button.h"

#include "platform/ui/CanvasGroup.h"

namespace platform {

POSY_REGISTER_TYPE(Button)

bool Button::IsInteractable() const {
    return interactable && GroupsAllowInteraction(*Object());
}

void Button::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) InvokeAll(onClick);
}

}  // namespace platform
