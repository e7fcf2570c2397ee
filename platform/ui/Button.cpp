#include "platform/ui/Button.h"

#include "platform/ui/CanvasGroup.h"

namespace platform {

POSY_REGISTER_TYPE(Button)

bool Button::IsInteractable() const {
    return interactable && GroupsAllowInteraction(*Object());
}

// A press that became a drag is not a click: a door dragged to scroll its hall stays shut.
void Button::OnPointerClick(const PointerEventData& event) {
    if (!event.dragging && IsInteractable()) InvokeAll(onClick);
}

}  // namespace platform
