/*
 * Settles which image a unit stands for before its manager first mounts a picture.
 */
#include "src/shell/PtdImageManagementUnit.h"

namespace quorvane::pretend {

void PtdImageManagementUnit::InitImageManagementUnit() {
    if (!targetImage) targetImage = GetComponent<platform::Image>();
}

POSY_REGISTER_TYPE(PtdImageManagementUnit)

}  // namespace quorvane::pretend
