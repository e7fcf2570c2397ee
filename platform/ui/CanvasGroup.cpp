#include "platform/ui/CanvasGroup.h"

namespace platform {

POSY_REGISTER_TYPE(CanvasGroup)
POSY_REGISTER_TYPE(Mask)

}  // namespace platform
