/*
 * Gives its object a mask at start, keeping one already there.
 */
#include "src/ui/UIMask.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Mask.h"

namespace quorvane::ui {

void UIMask::Start() {
    if (!Object()->GetComponent<platform::Mask>()) Object()->AddComponent<platform::Mask>();
}

POSY_REGISTER_TYPE(UIMask)

}  // namespace quorvane::ui
