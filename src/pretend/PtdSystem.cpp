/*
 * Registers the otherwise header-only PtdSystem with the scene's type registry.
 */
#include "src/pretend/PtdSystem.h"

namespace quorvane::pretend {

POSY_REGISTER_TYPE(PtdSystem)

}  // namespace quorvane::pretend
