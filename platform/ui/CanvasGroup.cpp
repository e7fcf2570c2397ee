/*
 * Walks from an object up to its root, where a single non-interactable group is enough to refuse
 * interaction.
 */
#include "platform/ui/CanvasGroup.h"

namespace platform {

POSY_REGISTER_TYPE(CanvasGroup)

bool GroupsAllowInteraction(const SceneObject& object) {
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        if (auto* g = o->GetComponent<CanvasGroup>(); g && !g->interactable) return false;
    }
    return true;
}

}  // namespace platform
