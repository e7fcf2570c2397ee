/*
 * Runs the bound methods for press and release, asking the canvas groups anew at each event, so a
 * press may run without its release.
 */
#include "platform/ui/PointerTrigger.h"

#include "platform/ui/CanvasGroup.h"

namespace platform {

POSY_REGISTER_TYPE(PointerTrigger)

void PointerTrigger::OnPointerDown(const PointerEventData&) {
    if (GroupsAllowInteraction(*Object())) InvokeAll(onPointerDown);
}

void PointerTrigger::OnPointerUp(const PointerEventData&) {
    if (GroupsAllowInteraction(*Object())) InvokeAll(onPointerUp);
}

}  // namespace platform
