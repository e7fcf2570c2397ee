/*
 * Registers the two marker components, which hold file paths and no behaviour.
 */
#include "src/pretend/components/PtdSpriteLoader.h"

namespace quorvane::pretend {

POSY_REGISTER_TYPE(PtdSpriteLoader)
POSY_REGISTER_TYPE(PtdTweenSpriteLoader)

}  // namespace quorvane::pretend
