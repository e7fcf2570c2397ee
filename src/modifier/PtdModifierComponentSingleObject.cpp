/*
 * Draws a part into a single image, after the sub components have been handled by the base class.
 */
#include "src/modifier/PtdModifierComponentSingleObject.h"

#include "platform/core/SceneObject.h"

namespace tumblewick::modifier {

void PtdModifierComponentSingleObject::InitComponent(IModifierStructure* structure) {
    // Must precede the base call, which can already unmount and mount through targetImage.
    if (!targetImage) targetImage = Object()->GetComponent<platform::Image>();
    PtdModifierComponent::InitComponent(structure);
}

void PtdModifierComponentSingleObject::Mount() {
    PtdModifierComponent::Mount();
    if (targetImage) MountInto(*targetImage);
}

void PtdModifierComponentSingleObject::Unmount() {
    PtdModifierComponent::Unmount();
    if (targetImage) UnmountFrom(*targetImage);
}

POSY_REGISTER_TYPE(PtdModifierComponentSingleObject)

}  // namespace tumblewick::modifier
